#pragma once

#include "alarms/table/AlarmOptions.h"

#include <ctime>
#include <functional>
#include <string>

namespace belvarin {

// The alarm window as the scheduler sees it.
class AlarmWindowPort
{
public:
    virtual ~AlarmWindowPort() = default;
    virtual void SetTitle(const std::string& title) = 0;
    // The stored message; the window shows its line breaks.
    virtual void SetMessage(const std::string& message) = 0;
    // Ticks the play-sound mark `sn`; nothing here ever unticks it.
    virtual void TickSound() = 0;
    // How many whole minutes after its moment the alarm about to be shown was seen (0: on time, or
    // under a minute late). A window that does not say so ignores it.
    virtual void SetLateMinutes(int minutes) { (void)minutes; }
    // What the alarm about to be shown sets for itself (its sound, volume, fade-in, ring limit and
    // snooze), read when it fired: its row may move or go before it is on screen.
    virtual void SetOptions(const AlarmOptions& options) { (void)options; }
    // The moment of real time the alarm about to be shown rang for (its date and time, not the
    // second it was seen): a stop elsewhere names the occurrence by it.
    virtual void SetOccurrence(std::time_t instant) { (void)instant; }
    virtual void Show() = 0;
    // Runs `work` once what was just shown is on screen: the user sees an alarm before the table
    // and the list are changed for it. A window that cannot tell runs it at once; one that stands
    // in front of another window hands it on.
    virtual void AfterShown(std::function<void()> work) = 0;
};

} // namespace belvarin
