#pragma once

#include "alarms/repeats/StoredRepeat.h"
#include "alarms/table/RepeatActions.h"
#include "alarms/time/Calendar.h"
#include "timekeeping/CatchUp.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace belvarin {

class AlarmTable;
class AlarmWindowPort;
class Clock;

// The once-a-second alarm check. Each check covers every second since the previous one, so a late
// tick or a suspended machine loses no alarm; an alarm fires at the first check at or after its
// second, whose date text and time text equal the texts of that second exactly, unless it is turned
// off or its rule is unknown. Its periodicity line is read exactly: a code other than "0", "1", "2"
// or a rule leaves a fired alarm as it is; a rule that has ended removes it.
class Scheduler
{
public:
    Scheduler(AlarmTable& table, AlarmWindowPort& window, const Clock& clock);

    // Checking goes on from the second after `checkedUpTo` (what the start-up catch-up covered).
    void Start(WallSecond checkedUpTo);
    bool Started() const { return m_last.has_value(); }

    // One tick: checks up to the clock's current second.
    void Tick();
    void CheckUpTo(WallSecond now);

    // Moves on the alarms already shown whose moving on still waits for the alarm window's paint.
    // Every save calls it first, so that no file holds an alarm as it was before it fired.
    void FinishFiring();
    // Runs after the moving on that follows a showing, so that it is saved at once: a crash in the
    // seconds before the next autosave would otherwise report a shown alarm as missed.
    void SetAfterMoveOn(std::function<void()> work) { m_afterMoveOn = std::move(work); }

    // An alarm seen more than this many minutes after its moment (a sleep, a clock jump) is not
    // rung: it moves on as the catch-up moves it and is handed to the catch-up handler. 0 rings
    // every late alarm; an alarm late by at most the limit rings and the window hears how late.
    void SetLateLimit(int minutes) { m_lateLimitMinutes = minutes; }
    int LateLimit() const { return m_lateLimitMinutes; }

    // A clock that jumps forward by more than the check looks back over leaves alarms older than
    // that stretch; the check then runs the catch-up, as the start does, and hands its result here
    // (the notice, the problems).
    void SetCatchUpHandler(std::function<void(const CatchUpResult&)> handler)
    {
        m_onCatchUp = std::move(handler);
    }

private:
    struct Fired
    {
        int index;
        WallSecond moment;
    };
    // A fired alarm by its id: the table may change between the showing and the moving on.
    struct Due
    {
        std::uint64_t id;
        WallSecond moment;
    };
    struct Firing
    {
        std::vector<Due> due;
        WallSecond now;
    };
    void MoveOn(const std::vector<Due>& due, WallSecond now);
    // Alarms with the same line due at the same moment move to the same next one: each is worked
    // out once per moving on (a rule takes libical some microseconds).
    using NextOccurrences = std::unordered_map<std::string, std::optional<StoredOccurrence>>;
    // A recurring alarm moves on at once; one to delete is added to `removed`.
    void ApplyPeriodicity(const Fired& fired, WallSecond now, std::vector<int>& removed,
                          NextOccurrences& known);

    AlarmTable& m_table;
    AlarmWindowPort& m_window;
    const Clock& m_clock;
    std::optional<WallSecond> m_last;
    bool m_nowInLaterPass = false; // the second checked is the later of two with its texts
    bool m_lastInLaterPass = false;
    std::vector<Firing> m_firings; // shown, not yet moved on
    std::function<void()> m_afterMoveOn;
    std::function<void(const CatchUpResult&)> m_onCatchUp;
    int m_lateLimitMinutes = 0;
};

} // namespace belvarin
