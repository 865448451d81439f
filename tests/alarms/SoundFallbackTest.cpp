#include "alarms/sound/SoundFallback.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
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

TEST(UndecodableFiles, AVerdictHoldsForTheFileAsItWasAndNoLonger)
{
    namespace fs = std::filesystem;
    using test::WriteBytes;
    const test::TempDir dir;
    const std::string path = (dir / "broken song.ogg").string();
    const std::string bytes = "OggS" + std::string(400, '\x5a');
    const SoundCause cause{SoundProblem::SystemWords, "Could not demultiplex stream."};
    // Each change leaves the file's name and, where it can, its size and modification time.
    const struct
    {
        const char* what;
        std::function<void()> change;
        bool sameFile;
    } changes[] = {
        {"nothing", [] {}, true},
        {"read", [&] { static_cast<void>(test::ReadBytes(path)); }, true},
        {"another file of another name", [&] { WriteBytes(dir / "other.ogg", "x"); }, true},
        {"rewritten, another size", [&] { WriteBytes(path, bytes + "more"); }, false},
        {"rewritten, the same size and modification time",
         [&] {
             const auto then = fs::last_write_time(path);
             WriteBytes(path, std::string(bytes.size(), 'R'));
             fs::last_write_time(path, then);
         },
         false},
        {"replaced by rename with the same size and time",
         [&] {
             const auto then = fs::last_write_time(path);
             WriteBytes(dir / "fresh.ogg", bytes);
             fs::last_write_time(dir / "fresh.ogg", then);
             fs::rename(dir / "fresh.ogg", path);
         },
         false},
        {"made readable by nobody", [&] { fs::permissions(path, fs::perms::none); }, false},
        {"removed", [&] { fs::remove(path); }, false},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.what);
        WriteBytes(path, bytes);
        UndecodableFiles files;
        EXPECT_FALSE(files.Verdict(path)) << "no verdict before one is given";
        files.Remember(path, cause);
        c.change();
        const std::optional<SoundCause> verdict = files.Verdict(path);
        ASSERT_EQ(verdict.has_value(), c.sameFile);
        if (verdict) {
            EXPECT_EQ(verdict->problem, cause.problem);
            EXPECT_EQ(verdict->detail, cause.detail);
        }
        EXPECT_FALSE(files.Verdict((dir / "other.ogg").string())) << "a verdict is for its own file";
        fs::remove(dir / "other.ogg");
        if (fs::exists(path))
            fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
    }
}

// An alarm's own options replace Customize's choice one by one; what it leaves unset stays as chosen.
TEST(AlarmSoundChoiceTest, TheAlarmsOwnOptionsReplaceCustomizesOneByOne)
{
    const SoundChoice customize{"/sounds/customize.ogg", 80, 10, 300};
    const auto with = [&](AlarmOptions o) { return AlarmSoundChoice(customize, o); };
    const auto same = [](const SoundChoice& a, const SoundChoice& b) {
        return a.file == b.file && a.volume == b.volume && a.fadeInSeconds == b.fadeInSeconds &&
               a.stopAfterSeconds == b.stopAfterSeconds;
    };
    EXPECT_TRUE(same(with({}), customize));
    AlarmOptions all;
    all.soundFile = "/sounds/own.wav";
    all.volumePercent = 0;
    all.fadeInSeconds = 0;
    all.ringLimitMinutes = 0; // rings until stopped
    all.snoozeMinutes = 3;
    all.timeZone = "Europe/Berlin";
    EXPECT_TRUE(same(with(all), SoundChoice{"/sounds/own.wav", 0, 0, 0}));
    AlarmOptions some;
    some.volumePercent = 25;
    some.ringLimitMinutes = 2;
    EXPECT_TRUE(same(with(some), SoundChoice{"/sounds/customize.ogg", 25, 10, 120}));
    AlarmOptions fileOnly;
    fileOnly.soundFile = "/sounds/own.wav";
    EXPECT_TRUE(same(with(fileOnly), SoundChoice{"/sounds/own.wav", 80, 10, 300}));
}

} // namespace
} // namespace belvarin
