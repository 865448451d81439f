// Another program writes the alarm file while a stream of commands changes and saves it: an append,
// a rename of a new version over it, a same-size edit in place right after the program's rename, and
// a truncate with the write a moment later through the same descriptor. Every alarm either side added
// must be in the file at the end. BELVARIN_STRESS_TRIALS sets the trials of each kind (a few by
// default, so that the test suite stays quick; the figures of a long run are printed).

#include "alarms/database/AlarmDatabase.h"
#include "alarms/table/AlarmTable.h"
#include "alarms/time/TextFormats.h"
#include "support/Fakes.h"
#include "support/TempDir.h"
#include "support/TestFormats.h"
#include "timekeeping/Lifecycle.h"
#include "timekeeping/Scheduler.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <random>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace belvarin {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using test::ReadBytes;
using test::WriteBytes;

// What the lifecycle needs of the window and the settings: nothing shown, warnings counted.
class QuietWindow : public MainWindowPort, public SettingsPort
{
public:
    void FocusHiddenButton() override {}
    void MinimizeToTray() override {}
    void StartAlarmCheck() override {}
    void CloseMainWindow() override {}
    void ShowError(const std::vector<Problem>& problems) override { errors += problems.size(); }
    void ShowDatabaseError(const Problem&) override { ++errors; }
    void ShowMissedAlarms(const MissedAlarmsNotice&) override {}
    void ShowWarning(const std::vector<Problem>& problems) override { warnings += problems.size(); }
    bool HideOnClose() const override { return false; }
    RowList& Rows() override { return rows; }
    void LoadSettings() override {}
    void SaveSettings() override {}
    TextFormats AlarmFileFormats() const override { return kDottedFormats; }
    void RememberAlarmFileFormats(const TextFormats&) override {}

    std::size_t errors = 0, warnings = 0;
    test::PlainRowList rows;
};

std::string Record(const std::string& title)
{
    return title + "\r\nm\r\n25.12.2026\r\n09:00:00\r\n0\r\n1\r\n";
}

std::string Numbered(char letter, int n, int width)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%c%0*d", letter, width, n);
    return buf;
}

enum class Kind
{
    Append,
    Rename,
    InPlaceEdit,
    TruncateThenWrite
};

const char* NameOf(Kind kind)
{
    switch (kind) {
    case Kind::Append:
        return "append";
    case Kind::Rename:
        return "rename";
    case Kind::InPlaceEdit:
        return "in-place edit";
    case Kind::TruncateThenWrite:
        return "truncate-then-write";
    }
    return "";
}

// The outside writer's one change, and when it looked and when it wrote (for a rename or a
// truncate that wrote back a version it had read earlier, the program's saves in that gap are
// written over by the writer itself: not the program's loss).
struct Outside
{
    Clock::time_point read{}, wrote{};
};

void WriteOutside(Kind kind, const std::filesystem::path& db, const std::string& added, int delayMicros,
                  Outside& outside)
{
    std::this_thread::sleep_for(std::chrono::microseconds(delayMicros));
    switch (kind) {
    case Kind::Append: {
        const int fd = ::open(db.c_str(), O_WRONLY | O_APPEND);
        const std::string r = Record(added);
        if (fd >= 0) {
            EXPECT_EQ(::write(fd, r.data(), r.size()), static_cast<ssize_t>(r.size()));
            ::close(fd);
        }
        break;
    }
    case Kind::Rename: {
        outside.read = Clock::now();
        const std::string bytes = ReadBytes(db) + Record(added);
        const std::string incoming = db.string() + ".incoming";
        WriteBytes(incoming, bytes);
        std::filesystem::rename(incoming, db);
        outside.wrote = Clock::now();
        break;
    }
    case Kind::InPlaceEdit: {
        // Right after the program's rename: the first alarm's title changes one byte, same size.
        struct stat st
        {
        };
        ::stat(db.c_str(), &st);
        const ino_t before = st.st_ino;
        for (const auto end = Clock::now() + 30ms; Clock::now() < end;)
            if (::stat(db.c_str(), &st) == 0 && st.st_ino != before)
                break;
        const int fd = ::open(db.c_str(), O_WRONLY);
        if (fd >= 0) {
            EXPECT_EQ(::pwrite(fd, "Z", 1, 0), 1);
            ::close(fd);
        }
        break;
    }
    case Kind::TruncateThenWrite: {
        outside.read = Clock::now();
        const std::string bytes = ReadBytes(db) + Record(added);
        const int fd = ::open(db.c_str(), O_WRONLY | O_TRUNC);
        outside.wrote = Clock::now();
        std::this_thread::sleep_for(10ms); // well inside the moment a file must be still
        if (fd >= 0) {
            EXPECT_EQ(::write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
            ::close(fd);
        }
        break;
    }
    }
}

struct Figures
{
    int trials = 0, losses = 0, excused = 0, copies = 0;
};

Figures RunTrials(Kind kind, int alarms, int trials)
{
    constexpr int kCommands = 3;
    const FileTiming timing{100ms, 200ms};
    std::mt19937 random(static_cast<unsigned>(alarms) * 7919u + static_cast<unsigned>(kind));
    std::string initial;
    for (int i = 0; i < alarms; ++i)
        initial += Record(Numbered('A', i, 5));
    Figures figures;
    for (int trial = 0; trial < trials; ++trial) {
        test::TempDir dir;
        const DataLocation data = PortableDataLocation(dir.Path());
        const std::filesystem::path db = data.databaseFile;
        WriteBytes(db, initial);
        AlarmTable table{kDottedFormats};
        test::FakeClock clock{2026, 12, 24, 8, 0, 0};
        test::FakeAlarmWindow alarmWindow;
        Scheduler scheduler{table, alarmWindow, clock};
        QuietWindow window;
        Lifecycle l(table, scheduler, clock, window, window, nullptr, data, {"belvarin"}, timing);
        l.Start();
        l.Autosave();

        const std::string added = Numbered('W', trial, 5);
        Outside outside;
        std::thread writer(WriteOutside, kind, db, added, static_cast<int>(random() % 4000),
                           std::ref(outside));
        struct Command
        {
            std::string title;
            Clock::time_point start, end;
        };
        std::vector<Command> commands;
        for (int k = 0; k < kCommands; ++k) {
            Command c{Numbered('M', trial * 10 + k, 6), Clock::now(), {}};
            // As a command from another process runs: the file's version first, then the add, saved.
            l.AlarmFileChanged();
            table.AppendAlarm(c.title, "m", "25.12.2026", "09:00:00", "0", "1");
            l.SaveAlarmsNow();
            c.end = Clock::now();
            commands.push_back(c);
            std::this_thread::sleep_for(std::chrono::microseconds(random() % 2000));
        }
        writer.join();
        // The program looks again as its watcher and its timer make it, until nothing waits.
        const auto settled = Clock::now() + timing.stillness + timing.holdReplaced + 50ms;
        for (const auto end = Clock::now() + 5s; Clock::now() < end;) {
            std::this_thread::sleep_for(10ms);
            l.AlarmFileChanged();
            if (Clock::now() > settled && !l.OutsideChangePending())
                break;
        }
        l.SaveBeforeTermination();

        const std::string file = ReadBytes(db);
        std::string copies;
        for (const auto& entry : std::filesystem::directory_iterator(db.parent_path()))
            if (entry.path().filename().string().starts_with("alarm.blv."))
                copies += ReadBytes(entry.path());
        const auto present = [](const std::string& bytes, const std::string& title) {
            return bytes.starts_with(title + "\r\n") ||
                   bytes.find("\r\n" + title + "\r\n") != std::string::npos;
        };
        int lost = 0;
        const auto expect = [&](const std::string& title) {
            if (present(file, title))
                return;
            if (present(copies, title) && window.warnings > 0)
                ++figures.copies;
            else
                ++lost;
        };
        for (int i = 0; i < alarms; ++i)
            expect(Numbered(kind == Kind::InPlaceEdit && i == 0 ? 'Z' : 'A', i, 5));
        if (kind != Kind::InPlaceEdit)
            expect(added);
        for (const Command& c : commands) {
            const bool writtenOverByTheWriter = (kind == Kind::Rename || kind == Kind::TruncateThenWrite) &&
                                                c.end > outside.read && c.start < outside.wrote;
            if (writtenOverByTheWriter && !present(file, c.title)) {
                ++figures.excused;
                continue;
            }
            expect(c.title);
        }
        if (lost > 0)
            ADD_FAILURE() << NameOf(kind) << " at " << alarms << " alarms, trial " << trial << ": " << lost
                          << " alarms lost";
        figures.losses += lost;
        ++figures.trials;
    }
    return figures;
}

int TrialsOfEachKind()
{
    const char* text = std::getenv("BELVARIN_STRESS_TRIALS");
    const int n = text ? std::atoi(text) : 0;
    return n > 0 ? n : 8;
}

class OutsideWriterStress : public ::testing::TestWithParam<std::tuple<Kind, int>>
{
protected:
};

TEST_P(OutsideWriterStress, NothingEitherSideAddedIsLost)
{
    const auto [kind, alarms] = GetParam();
    const Figures f = RunTrials(kind, alarms, TrialsOfEachKind());
    std::printf("%s at %d alarms: %d trials, %d lost, %d kept only in a copy, %d written over by the "
                "writer's own earlier read\n",
                NameOf(kind), alarms, f.trials, f.losses, f.copies, f.excused);
    EXPECT_EQ(f.losses, 0);
}

INSTANTIATE_TEST_SUITE_P(Kinds, OutsideWriterStress,
                         ::testing::Combine(::testing::Values(Kind::Append, Kind::Rename, Kind::InPlaceEdit,
                                                              Kind::TruncateThenWrite),
                                            ::testing::Values(3, 5000)),
                         [](const auto& info) {
                             std::string name = NameOf(std::get<0>(info.param));
                             for (char& c : name)
                                 if (c == '-' || c == ' ')
                                     c = '_';
                             return name + "_" + std::to_string(std::get<1>(info.param));
                         });

} // namespace
} // namespace belvarin
