#pragma once

#include "timekeeping/AlarmQueue.h"
#include "timekeeping/AlarmWindowPort.h"

#include <functional>

namespace belvarin {

// Stands in front of an alarm window port and passes everything on to it; after each Show it tells
// the listener which alarm that was. The desktop's signal of a fired alarm and its notification of
// the alarm on screen listen here, so neither the scheduler nor the queue knows about them.
class AlarmPortTap : public AlarmWindowPort
{
public:
    using Listener = std::function<void(const QueuedAlarm& alarm)>;
    AlarmPortTap(AlarmWindowPort& target, Listener listener);

    void SetTitle(const std::string& title) override;
    void SetMessage(const std::string& message) override;
    void TickSound() override;
    void SetLateMinutes(int minutes) override;
    void SetOptions(const AlarmOptions& options) override;
    void SetOccurrence(std::time_t instant) override;
    void Show() override;
    void AfterShown(std::function<void()> work) override;

private:
    AlarmWindowPort& m_target;
    Listener m_listener;
    QueuedAlarm m_pending;
};

} // namespace belvarin
