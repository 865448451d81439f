#pragma once

#include "alarms/Errors.h"
#include "alarms/database/AlarmDatabase.h"
#include "alarms/sound/MediaPlayers.h"
#include "alarms/sound/SoundPlayer.h"
#include "alarms/speech/SpeechPort.h"
#include "alarms/table/EraseIndices.h"
#include "alarms/table/RowList.h"
#include "settings/Settings.h"
#include "timekeeping/AlarmWindowPort.h"
#include "timekeeping/Clock.h"

#include <functional>
#include <string>
#include <vector>

namespace belvarin::test {

class PlainRowList : public RowList
{
public:
    void ClearRows() override
    {
        rows.clear();
        selected = -1;
        ++clears;
    }
    void AppendRow(const std::string& row) override { rows.push_back(row); }
    void ReplaceRow(int i, const std::string& row) override { rows.at(i) = row; }
    void RemoveRows(const std::vector<int>& indices) override
    {
        EraseIndices(rows, indices);
        ++removals;
    }
    int RowCount() const override { return static_cast<int>(rows.size()); }

    std::vector<std::string> rows;
    int selected = -1;
    int clears = 0;
    int removals = 0;
};

// A clock the test sets and steps.
class FakeClock : public Clock
{
public:
    FakeClock(int year, unsigned month, unsigned day, int hour = 0, int minute = 0, int second = 0);
    WallTime Now() const override { return now; }
    void Set(int year, unsigned month, unsigned day, int hour, int minute, int second, int ms = 0);
    void AdvanceSeconds(long long seconds);
    void AdvanceMilliseconds(long long ms);

    WallTime now;
};

class FakeAlarmWindow : public AlarmWindowPort
{
public:
    void SetTitle(const std::string& t) override { title = t; }
    void SetMessage(const std::string& m) override { message = m; }
    void TickSound() override { sn = true; }
    void SetLateMinutes(int minutes) override { lateMinutes = minutes; }
    void Show() override
    {
        shownTitles.push_back(title);
        shownLateness.push_back(lateMinutes);
    }
    void AfterShown(std::function<void()> work) override
    {
        if (holdWork)
            held.push_back(std::move(work));
        else
            work();
    }

    std::string title, message;
    bool sn = false;
    // Keeps the work after a showing, as a window not yet painted does.
    bool holdWork = false;
    std::vector<std::function<void()>> held;
    std::vector<std::string> shownTitles;
    int lateMinutes = 0;
    std::vector<int> shownLateness; // the minutes late each showing was told
};

class FakePlayer : public SoundPlayer
{
public:
    void SetChimeFile(const std::string& path) override { fileName = path; }
    void Play() override
    {
        ++plays;
        playing = true;
        played = Choice();
        if (onPlay)
            onPlay();
    }
    void Stop() override
    {
        ++stops;
        playing = false;
    }

    void Prepare(const std::string& file) override { prepared.push_back(file); }
    void Lower(bool on) override { lowered = on; }

    // What the real player tells when a sound cannot play.
    void Trouble(const SoundReport& report) const { Report(report); }

    std::string fileName;
    std::function<void()> onPlay;
    int plays = 0, stops = 0;
    bool playing = false;
    bool lowered = false; // under a voice
    SoundChoice played;   // the choice of the last Play
    std::vector<std::string> prepared;
};

// A voice that writes down what it is asked to say; Tell stands for what the engine reports.
class FakeSpeech : public SpeechPort
{
public:
    struct Saying
    {
        std::string text, language;
    };
    void Say(const std::string& text, const std::string& language) override
    {
        said.push_back({text, language});
    }
    void Stop() override { ++stops; }
    void Tell(const SpeechEvent& event) const { Report(event); }
    void Tell(SpeechEvent::Kind kind, std::string detail = {}) const { Report({kind, std::move(detail)}); }

    std::vector<Saying> said;
    int stops = 0;
};

class FakeMediaPlayers : public MediaPlayers
{
public:
    void PausePlaying() override { ++pauses; }
    void ResumePaused() override { ++resumes; }
    int pauses = 0, resumes = 0;
};

class FakeDatabaseHost : public DatabaseHost
{
public:
    void ShowDatabaseError(const Problem& damaged) override { messages.push_back(damaged); }
    void EndAfterDamagedDatabase(bool emptied) override
    {
        ended = true;
        fileEmptied = emptied;
    }

    std::vector<Problem> messages;
    bool ended = false;
    bool fileEmptied = false;
};

// The start-up entry: remembers what was installed; `fail` makes Install raise as a store would.
class FakeStartupEntry : public StartupEntry
{
public:
    void Install(const std::string& path) override
    {
        if (fail)
            RaiseError(ErrorCode::FailedToSetData, "Belvarin");
        installed = path;
        present = true;
    }
    void Remove() override
    {
        installed.clear();
        present = false;
    }
    bool present = false, fail = false;
    std::string installed;
};

} // namespace belvarin::test
