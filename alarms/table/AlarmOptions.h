#pragma once

#include <optional>
#include <string>

namespace belvarin {

class AlarmTable;

// What one alarm sets for itself; each unset option is "as in Customize". The time zone is an IANA
// name; unset is the computer's local time.
struct AlarmOptions
{
    std::optional<std::string> soundFile;
    std::optional<int> volumePercent; // 0 to 100
    std::optional<int> fadeInSeconds;
    std::optional<int> ringLimitMinutes;
    std::optional<int> snoozeMinutes;
    std::optional<std::string> timeZone;

    bool Empty() const
    {
        return !soundFile && !volumePercent && !fadeInSeconds && !ringLimitMinutes && !snoozeMinutes &&
               !timeZone;
    }
    bool operator==(const AlarmOptions&) const = default;
};

// The options are kept in the alarm's sound field after its "0" or "1", so that they travel with the
// alarm wherever its six fields go (saves, joins, undo, commands). A field of exactly "0" or "1"
// has none, and an alarm without options keeps exactly the bytes it had.
AlarmOptions ReadAlarmOptions(const std::string& soundField);
// The sound field for `plays` and `options`.
std::string SoundFieldWith(bool plays, const AlarmOptions& options);

AlarmOptions AlarmOptionsAt(const AlarmTable& table, int i);
void SetAlarmOptions(AlarmTable& table, int i, const AlarmOptions& options);

} // namespace belvarin
