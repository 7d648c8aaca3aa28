/*
 * Checks sounds, music, icons and the video window against the real SDL mixer, whose output is
 * thrown away. The fixture chooses the audio driver before it enters the base, because SDL reads
 * that choice when the device opens. Effects are counted as busy mixer channels, while music is
 * asked about separately. Several tests sign a player in first, since whether music may play
 * depends on that player's settings.
 */
#include "CoreFixture.h"
#include "core/media/SoundManager.h"
#include "core/media/SpriteManager.h"
#include "core/media/StreamVideo.h"
#include "engine/runtime/Application.h"

#include <SDL2/SDL_mixer.h>
#include <malloc.h>

namespace {

struct Media : CoreFixture {
    Media() {
        // The dummy device takes no voices, so there would be none to count.
        setenv("SDL_AUDIODRIVER", "disk", 1);
        // The disk driver writes all it plays to a file, and this one discards it.
        setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
        EnterBase();
    }

    // Passing -1 counts every channel that is playing; the mixer's music stream is not among them.
    static int Voices() { return Mix_Playing(-1); }
};

TEST_F(Media, AnEffectWithAKeyHasOneVoiceAndARestBetweenPlays) {
    const auto play = [] { SoundManager::PlaySFX(SoundCollection::Tap1, true, 0.1f, "key"); };
    play();
    EXPECT_EQ(Voices(), 1);
    // Stopping the voice by hand leaves the rest between plays as the one thing that can hold back
    // the next call, 0.1 seconds later.
    Mix_HaltChannel(-1);
    driver.Wait(0.1f);
    play();
    EXPECT_EQ(Voices(), 0);
    for (int round = 0; round < 2; ++round) {
        driver.Wait(0.3f);
        play();
        EXPECT_EQ(Voices(), 1);
    }
    SoundManager::WipeCache();
    // A name that leads out of its folder and back in plays nothing. The last round's voice must
    // be gone by now too, although no time has passed since it began.
    SoundManager::PlaySFX("../sounds/Tap1", true, 0.1f);
    EXPECT_EQ(Voices(), 0);
}

TEST_F(Media, MusicResumesOnlyForAPlayerWhoWantsIt) {
    SignedIn().playerResponse.emplace().username = "BraveOtter42";
    SoundManager::SetUpUser();
    SoundManager::MuteMusic();
    // While muted, a request for the base's music must stay silent; ResumeMusic then brings the
    // music on.
    SoundManager::PlayBaseMusic();
    EXPECT_FALSE(SoundManager::MusicPlaying());
    SoundManager::ResumeMusic();
    EXPECT_TRUE(SoundManager::MusicPlaying());

    SoundManager::ToggleSound();
    SoundManager::ToggleMusic(true);
    // With music switched off in the settings, resuming must not bring it back.
    SoundManager::ResumeMusic();
    EXPECT_EQ(Voices(), 0);
    // The two flags are added up, so 0 means that both are off.
    EXPECT_EQ(Player::GetPlayerSettings().musicOn + Player::GetPlayerSettings().sfxOn, 0);
}

TEST_F(Media, MusicIsReadFromItsFileAsItPlaysRatherThanHeldDecoded) {
    SignedIn().playerResponse.emplace().username = "BraveOtter42";
    SoundManager::SetUpUser();
    SoundManager::StopAllSounds();
    const auto heldMegabytes = [] {
        // The allocator may serve large blocks by mapping them apart from the heap, so both counts
        // are added; a whole decoded piece could otherwise go unnoticed.
        const struct mallinfo2 heap = mallinfo2();
        return double(heap.uordblks + heap.hblkhd) / (1 << 20);
    };
    const double before = heldMegabytes();
    // Decoded whole for the mix, the base's music held 24 MB for as long as it played.
    SoundManager::PlayBaseMusic();
    EXPECT_TRUE(SoundManager::MusicPlaying());
    // Asks the mixer itself whether its streaming music voice is in use, beside what SoundManager
    // reports.
    EXPECT_TRUE(Mix_PlayingMusic());
    EXPECT_LT(heldMegabytes() - before, 2);
    // A piece that no file holds leaves the music off.
    SoundManager::StopAllSounds();
    EXPECT_FALSE(Mix_PlayingMusic());
    SoundManager::PlayMusic("NoSuchPiece", true, 0.1f);
    EXPECT_FALSE(SoundManager::MusicPlaying());
}

TEST_F(Media, EveryNamedIconAndSpellSoundShips) {
    std::vector<std::string> files;
    for (int index = 0; index < 5; ++index) {
        files.push_back("icons/" + SpriteManager::GetHeroType(Common::HeroType(index)) + ".svg");
        files.push_back("icons/" + SpriteManager::GetTierGem(index) + ".svg");
        // None stands for no spell, so no icon or clip is looked up for it.
        if (const auto spell = Common::SpellType(index); spell != Common::SpellType::None) {
            files.push_back("icons/" + SpriteManager::GetSpellType(spell) + ".svg");
            files.push_back(fmt::format("content/sounds/{}.wav", AudioClipManager::GetSpellAudioClip(spell)));
        }
    }
    for (const std::string& file : files) EXPECT_TRUE(exists(Application::SharedFolder() / file)) << file;
}

TEST_F(Media, AVideoThatEndsOrFailsOrIsSkippedGivesTheBaseBack) {
    const auto open = [](std::function<void()> callback = {}) {
        UIManager::ShowVideoWindow();
        StreamVideo::instance->PlayVideo("nowhere", std::move(callback));
        EXPECT_FALSE(SoundManager::MusicPlaying());
    };
    const auto isBack = [] { return !UIManager::MenuOpen() && SoundManager::MusicPlaying(); };

    bool calledWhileOpen = false;
    // The callback notes whether the window still exists while it runs, because it has to be
    // called before the window closes.
    open([&] { calledWhileOpen = bool(StreamVideo::instance); });
    // "nowhere" has nothing to play, so the end of the video is raised by hand before the failure
    // can be reported.
    StreamVideo::instance->GetObject().GetInChildren<VideoPlayer>()->OnEnded.Raise();
    EXPECT_TRUE(calledWhileOpen);
    EXPECT_TRUE(isBack());

    open([] { ADD_FAILURE() << "nothing was watched"; });
    driver.Until("This video can't be played right now.", 1);
    EXPECT_TRUE(isBack());
    // The alert must be gone before the next part, which opens the window again and taps it.
    driver.UntilGone("#AlertWindow");

    UIManager::ShowVideoWindow();
    Snapshot("video");
    driver.Tap("#Skip");
    EXPECT_TRUE(isBack());
}

} // namespace
