#include "alarms/SoundFallback.h"

#include <gtest/gtest.h>

#include <vector>

namespace belvarin {
namespace {

// A run of failures, each with what the window is told and what is tried next.
struct Step
{
    SoundCause cause;
    SoundTrouble trouble;
    const char* file;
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
         {{{SoundProblem::SystemWords, "Could not open file"},
           SoundTrouble::FileFailed,
           "wake up.ogg",
           SoundSource::Chime}}},
        {"then the chime fails too: nothing plays",
         "/m/a.flac",
         "/p/Data/sound.wav",
         SoundSource::File,
         {{{SoundProblem::NotDecodable, {}}, SoundTrouble::FileFailed, "a.flac", SoundSource::Chime},
          {{SoundProblem::ChimeFailed, {}}, SoundTrouble::NoSound, "", SoundSource::None}}},
        {"a failing chime on its own",
         "",
         "/p/Data/sound.wav",
         SoundSource::Chime,
         {{{SoundProblem::SystemWords, "no device"}, SoundTrouble::NoSound, "", SoundSource::None}}},
        {"a failing file with no chime to fall back to",
         "/m/a.mp3",
         "",
         SoundSource::File,
         {{{SoundProblem::SystemWords, "Permission denied"},
           SoundTrouble::NoSound,
           "a.mp3",
           SoundSource::None}}},
        {"nothing at all", "", "", SoundSource::None, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SoundFallback fallback(c.chosen, c.chime);
        EXPECT_EQ(fallback.Current(), c.first);
        for (const Step& step : c.failures) {
            const SoundReport report = fallback.Failed(step.cause);
            EXPECT_EQ(report.trouble, step.trouble);
            EXPECT_EQ(report.file, step.file);
            EXPECT_EQ(report.cause.problem, step.cause.problem) << "the cause is passed on as it is";
            EXPECT_EQ(report.cause.detail, step.cause.detail);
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
    const SoundReport report = fallback.NothingPlays({SoundProblem::ServerGone, "Connection refused"});
    EXPECT_EQ(report.trouble, SoundTrouble::NoSound);
    EXPECT_EQ(report.file, "");
    EXPECT_EQ(report.cause.problem, SoundProblem::ServerGone);
    EXPECT_EQ(report.cause.detail, "Connection refused");
    EXPECT_EQ(fallback.Current(), SoundSource::None);
    EXPECT_EQ(fallback.Path(), "");
}

} // namespace
} // namespace belvarin
