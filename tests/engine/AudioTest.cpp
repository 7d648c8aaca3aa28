/*
 * Tests the audio engine by listening to it: SDL's disk driver writes the finished mix to a file,
 * and the tests search that file for known sample values. Clips hold one constant level, so two
 * sounds at once show up as the sum of their levels. The Hearing tests share this recording and
 * wait in real time for it to grow. The remaining tests cover a machine without a sound card and
 * the decoding of files.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/DeviceSpeech.h"
#include "engine/runtime/Time.h"
#include "engine/storage/DataFolder.h"
#include "support/Frames.h"
#include "support/RealTime.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <cstring>

namespace {

/// A stereo WAV file in the mixer's own format that holds one level, so that a mix can be read off as a sum.
std::string Level(std::int16_t level, double seconds) {
    std::string wav;
    // Appends the raw bytes of each value in turn, so the argument's type sets the width of the
    // field: 4 bytes for an int, 2 for a short.
    const auto put = [&](auto... values) { (wav.append(reinterpret_cast<const char*>(&values), sizeof values), ...); };
    const int frames = static_cast<int>(seconds * 44'100);
    wav += "RIFF";
    // A frame is two 16-bit samples, or 4 bytes, and 36 bytes of header follow this field. For
    // 0.05 seconds that is 2205 frames, 8820 bytes of sound and 8856 here.
    put(frames * 4 + 36);
    wav += "WAVEfmt ";
    put(16, short(1), short(2), 44'100, 44'100 * 4, short(4), short(16));
    wav += "data";
    put(frames * 4);
    for (int frame = 0; frame < frames; ++frame) put(level, level);
    return wav;
}

struct Hearing : testing::Test {
    /// The sound card opens once a program, so its tests share one recording, each hearing only what came after it
    /// began.
    static const std::filesystem::path& Recording() {
        static const TempFolder folder;
        static const std::filesystem::path recording = folder / "heard.raw";
        return recording;
    }

    Hearing() {
        // Must be set before the first sound opens the card, which then keeps its driver and file
        // for the rest of the program.
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", Recording().c_str(), 1);
    }

    std::set<int> LevelsHeard() const {
        // The start is capped at the file's present length, because substr throws when it begins
        // past the end.
        const std::string bytes = ReadFile(Recording()).value_or("").substr(std::min(heardBefore, Heard()));
        std::vector<std::int16_t> samples(bytes.size() / 2);
        if (!samples.empty()) std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
        return {samples.begin(), samples.end()};
    }

    // Rounded down to whole frames of 4 bytes, as the file may be read in the middle of a write:
    // 10 bytes count as 8. A start inside a sample would turn every later level into nonsense.
    static std::size_t Heard() { return ReadFile(Recording()).value_or("").size() / 4 * 4; }

    // Set before the constructor's body and the test run, so sounds from earlier tests lie before
    // this mark.
    const std::size_t heardBefore = Heard();
    RealTime time;
};

} // namespace

TEST_F(Hearing, MusicAndEffectsAreMixedAtTheirVolumes) {
    AudioSource music;
    AudioSource effect;
    music.Play(AudioClip::Decode(Level(1000, 0.05)), true, 0.5f);
    effect.Play(AudioClip::Decode(Level(3000, 0.2)));
    // 3500 is the loop at half volume, 500, plus the effect's 3000, so it appears only where both
    // are mixed.
    ASSERT_TRUE(time.Until([&] { return !effect.IsPlaying() && LevelsHeard().contains(3500); }));
    EXPECT_TRUE(music.IsPlaying());

    // The next sound takes over the effect's channel, which the effect must then leave alone.
    AudioSource next;
    next.Play(AudioClip::Decode(Level(70, 0.05)), true);
    EXPECT_FALSE(effect.IsPlaying());
    // A finished source that still stopped its old channel would silence the new sound here, and
    // the level 70 might not be heard. With the music stopped, 70 stands alone and is not added to
    // 500.
    effect.Stop();
    music.Stop();
    EXPECT_TRUE(time.Until([&] { return LevelsHeard().contains(70); }));
}

TEST_F(Hearing, MusicPlaysFromItsFileBesideEffectsAndTheLastPieceHasTheVoice) {
    const TempFolder folder;
    WriteFileAtomically(folder / "low.wav", Level(1000, 0.05));
    WriteFileAtomically(folder / "high.wav", Level(70, 0.05));
    // Named like a sound but holding a web page, so Play has to judge by the content.
    WriteFileAtomically(folder / "page.wav", "<html>");
    MusicSource music;
    ASSERT_TRUE(music.Play(folder / "low.wav", true, 0.5f));
    AudioSource effect;
    effect.Play(AudioClip::Decode(Level(3000, 0.2)));
    ASSERT_TRUE(time.Until([&] { return !effect.IsPlaying() && LevelsHeard().contains(3500); }));
    EXPECT_TRUE(music.IsPlaying());

    MusicSource next;
    ASSERT_TRUE(next.Play(folder / "high.wav", true));
    // There is one music voice, and starting another piece takes it away from the first source,
    // whose later Stop must not touch the new owner.
    EXPECT_FALSE(music.IsPlaying());
    music.Stop();
    EXPECT_TRUE(next.IsPlaying());
    EXPECT_TRUE(time.Until([&] { return LevelsHeard().contains(70); }));
    next.Stop();
    EXPECT_FALSE(next.IsPlaying());
    for (const char* name : {"page.wav", "missing.wav"}) {
        EXPECT_FALSE(next.Play(folder / name, true)) << name;
        EXPECT_FALSE(next.IsPlaying()) << name;
    }
}

TEST_F(Hearing, DeviceSpeechIsHeardUnlessItIsSilenced) {
    DeviceSpeech::Speak("Never mind.");
    // Silenced straight after the call, possibly before the speech is ready, so speech that is
    // still being prepared must be dropped as well.
    DeviceSpeech::Silence();
    ASSERT_TRUE(time.Settle());
    EXPECT_FALSE(DeviceSpeech::IsSpeaking());

    DeviceSpeech::Speak("<b>Owl</b> 🦉");
    EXPECT_TRUE(DeviceSpeech::IsSpeaking());
    ASSERT_TRUE(time.Until([] { return !DeviceSpeech::IsSpeaking(); }));
    const std::set<int> heard = LevelsHeard();
    ASSERT_FALSE(heard.empty());
    // The set is sorted, so its last entry is the highest level heard; above 2000 it is sound and
    // not near silence. The markup and the emoji must not keep the words from being spoken.
    EXPECT_GT(*heard.rbegin(), 2000);
}

// The sound card opens once a program, so this starts the program afresh, in which none has opened yet.
TEST(Audio, WithoutASoundCardClipsStillTakeTheirTime) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The 2-second clip must still play at 1.9 seconds and be over at 2.1. The child process
    // reports its checks through its exit code, and stdout is flushed first because _exit does not
    // do it.
    EXPECT_EXIT(
        {
            setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
            Time::SetVirtualWall({});
            AudioSource source;
            source.Play(AudioClip::Decode(Level(1000, 2)));
            StepSeconds(1.9f);
            EXPECT_TRUE(source.IsPlaying());
            StepSeconds(0.2f);
            EXPECT_FALSE(source.IsPlaying());
            std::fflush(stdout);
            _exit(testing::Test::HasFailure());
        },
        testing::ExitedWithCode(0), "");
}

TEST(Audio, DecodesMp3AndRefusesWhatIsNoSound) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string mp3;
    // Each frame is 4 bytes of header and 413 zeros, 417 in all. Forty frames of 1152 samples at
    // 44,100 a second last about 1.04 seconds.
    for (int frame = 0; frame < 40; ++frame) mp3 += "\xFF\xFB\x90\x64" + std::string(413, '\0');
    const AudioClipPtr clip = AudioClip::Decode(mp3);
    ASSERT_TRUE(clip);
    EXPECT_NEAR(clip->Length(), 40 * 1152 / 44'100.0, 0.1);

    // The last three begin like known sound formats and then stop, so a matching start alone must
    // not yield a clip.
    for (const char* bytes : {"", "<html>", "RIFF and then nothing", "OggS", "ID3"}) {
        EXPECT_FALSE(AudioClip::Decode(bytes)) << bytes;
    }
}
