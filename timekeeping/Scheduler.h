#pragma once

#include "alarms/Calendar.h"
#include "timekeeping/CatchUp.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace belvarin {

class AlarmTable;
class AlarmWindowPort;
class Clock;

// Replaces alarm i's date text by the date text of the day `days` later.
void AdvanceAlarmDate(AlarmTable& table, int i, int days);

// The once-a-second alarm check. Each check covers every second since the previous one, so a late
// tick or a suspended machine loses no alarm; an alarm fires at the first check at or after its
// second, whose date text and time text equal the texts of that second exactly. Its periodicity is
// read exactly: a code other than "0", "1" or "2" leaves a fired alarm as it is.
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
    // A recurring alarm moves on at once; one to delete is added to `removed`.
    void ApplyPeriodicity(const Fired& fired, WallSecond now, std::vector<int>& removed);

    AlarmTable& m_table;
    AlarmWindowPort& m_window;
    const Clock& m_clock;
    std::optional<WallSecond> m_last;
    std::vector<Firing> m_firings; // shown, not yet moved on
    std::function<void(const CatchUpResult&)> m_onCatchUp;
};

} // namespace belvarin
