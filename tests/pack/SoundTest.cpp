/*
 * Turns short score texts into samples and measures them. A hand-written score goes through
 * ParseOne and Render, while the last test walks the scores loaded from the built content folder.
 * Scores that loop are held to a different rule from those that play once.
 */
#include "ContentCopy.h"
#include "pack/sound/Synth.h"

#include <gmock/gmock.h>

using namespace pack;
using namespace testing;

namespace {

Score ParseOne(const std::string& source) {
    Scores scores;
    ParseScores("instrument sine 1:1 release=.1\n" + source, scores);
    return scores.begin()->second;
}

float Loudest(std::span<const float> samples) {
    float loudest = 0;
    for (float sample : samples) loudest = std::max(loudest, std::abs(sample));
    return loudest;
}

TEST(Sound, ANoteHasItsPitchLengthAndLoudness) {
    const Samples samples = Render(ParseOne("sound A step=.5 peak=.5\nphrase held A4 -\nplay sine 1 . $held"));
    // One step of rest and two of A4 at .5 s, then the .1 s release: 0.5 + 1.0 + 0.1 = 1.6 s.
    ASSERT_EQ(samples.size(), SampleRate * 16 / 10);
    EXPECT_EQ(Loudest(std::span(samples).first(SampleRate / 2)), 0);
    EXPECT_FLOAT_EQ(Loudest(samples), 0.5f);
    int rises = 0;
    // A sine crosses zero upwards once a cycle, so one second of A4 gives about 440 rises.
    for (int i = SampleRate / 2; i < SampleRate * 3 / 2; ++i) rises += samples[i] <= 0 && samples[i + 1] > 0;
    EXPECT_NEAR(rises, 440, 1);
}

TEST(Sound, AMistakeIsRefused) {
    const std::pair<const char*, const char*> cases[] = {
        {"sound A\nplay sine 1 H4", "line 3: \"H4\" is not a note"},
        {"sound A\nplay sine 1 C4+", "line 3: \"\" is not a note"},
        {"sound A\nplay tuba 1 C4", "line 3: there is no instrument"},
        {"sound A\nC4", "line 3: notes belong below"},
        {"sound A speed=2", "line 2: \"speed=2\" is not an option"},
        {"music A\nplay sine 1 C4 -\nplay sine 1 C4", "cannot loop"},
    };
    for (const auto& [source, reason] : cases) EXPECT_THAT(Refusal([&] { ParseOne(source); }), HasSubstr(reason));
}

TEST(Sound, EffectsAreShortAndStartAndEndInSilenceAndMusicLoopsWithoutAClick) {
    for (const auto& [name, score] : LoadScores(BuildFolders().content)) {
        SCOPED_TRACE(name);
        const Samples samples = Render(score);
        const size_t last = samples.size() - 1;
        if (!score.loops) {
            EXPECT_LT(samples.size(), 2 * SampleRate);
            EXPECT_LT(std::max(std::abs(samples[0]), std::abs(samples[last])), 0.001);
            continue;
        }
        // A click is a kink in the wave, so the seam may bend no more sharply than the music just before it.
        const auto bend = [&](size_t i) {
            // The second difference is 0 on a straight line; the modulo makes sample 0 follow the
            // last one, as it does when the music loops.
            return std::abs(samples[i - 1] - 2 * samples[i] + samples[(i + 1) % samples.size()]);
        };
        float sharpest = 0;
        for (size_t i = last - SampleRate / 20; i < last; ++i) sharpest = std::max(sharpest, bend(i));
        EXPECT_LE(bend(last), sharpest + 1 / 32768.0);
    }
}

} // namespace
