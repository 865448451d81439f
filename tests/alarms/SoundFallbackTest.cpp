#include "alarms/SoundFallback.h"

#include <gtest/gtest.h>

#include <vector>

namespace belvarin {
namespace {

// A run of failures, each with what the window is told and what is tried next.
struct Step
{
    const char* reason;
    SoundTrouble trouble;
    const char* file;
    const char* told;
    SoundSource next;
};

struct Case
{
    const char* what;
    const char* chosen;
    const char* chime;
    SoundSource first;
    std::vector<Step> failures;
};

TEST(SoundFallback, EachFailureMovesOnAndSaysWhy)
{
    const Case cases[] = {
        {"a chosen file that plays", "/m/wake up.ogg", "/p/Data/sound.wav", SoundSource::File, {}},
        {"the chime when no file is chosen", "", "/p/Data/sound.wav", SoundSource::Chime, {}},
        {"a file that fails falls back to the chime",
         "/m/wake up.ogg",
         "/p/Data/sound.wav",
         SoundSource::File,
         {{"Could not open file", SoundTrouble::FileFailed, "wake up.ogg", "Could not open file",
           SoundSource::Chime}}},
        {"then the chime fails too: nothing plays",
         "/m/a.flac",
         "/p/Data/sound.wav",
         SoundSource::File,
         {{"bad header", SoundTrouble::FileFailed, "a.flac", "bad header", SoundSource::Chime},
          {"Connection refused", SoundTrouble::NoSound, "", "Connection refused", SoundSource::None}}},
        {"a failing chime on its own",
         "",
         "/p/Data/sound.wav",
         SoundSource::Chime,
         {{"no device", SoundTrouble::NoSound, "", "no device", SoundSource::None}}},
        {"a failing file with no chime to fall back to",
         "/m/a.mp3",
         "",
         SoundSource::File,
         {{"Permission denied", SoundTrouble::NoSound, "",
           "a.mp3: Permission denied, and the built-in sound is missing", SoundSource::None}}},
        {"nothing at all", "", "", SoundSource::None, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SoundFallback fallback(c.chosen, c.chime);
        EXPECT_EQ(fallback.Current(), c.first);
        for (const Step& step : c.failures) {
            const SoundReport report = fallback.Failed(step.reason);
            EXPECT_EQ(report.trouble, step.trouble);
            EXPECT_EQ(report.file, step.file);
            EXPECT_EQ(report.reason, step.told);
            EXPECT_EQ(fallback.Current(), step.next);
        }
        const std::string expectedPath = fallback.Current() == SoundSource::File    ? c.chosen
                                         : fallback.Current() == SoundSource::Chime ? c.chime
                                                                                    : "";
        EXPECT_EQ(fallback.Path(), expectedPath);
    }
}

TEST(SoundFallback, NoOutputSkipsTheChime)
{
    SoundFallback fallback("/m/a.ogg", "/p/Data/sound.wav");
    const SoundReport report = fallback.NothingPlays("no audio output was found");
    EXPECT_EQ(report.trouble, SoundTrouble::NoSound);
    EXPECT_EQ(report.reason, "no audio output was found");
    EXPECT_EQ(fallback.Current(), SoundSource::None);
    EXPECT_EQ(fallback.Path(), "");
}

} // namespace
} // namespace belvarin
