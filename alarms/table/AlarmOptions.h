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
    // Whether its title and message are spoken when it rings.
    std::optional<bool> speak;
    // The alarm's name in a synced calendar (the UID of its resource), given at its first sync and
    // kept through every change, so that both sides know it as the same alarm.
    std::optional<std::string> syncId;

    bool Empty() const
    {
        return !soundFile && !volumePercent && !fadeInSeconds && !ringLimitMinutes && !snoozeMinutes &&
               !timeZone && !speak && !syncId;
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
// Sets alarm i's options and keeps whether it plays; empty options give back the plain "0" or "1".
void SetAlarmOptions(AlarmTable& table, int i, const AlarmOptions& options);

// The ranges an option takes: a volume in percent, a fade-in up to an hour, a ring limit up to a day
// (0 rings until stopped, as in Customize), a snooze from a minute to a day.
inline constexpr int kLongestFadeInSeconds = 3600;
inline constexpr int kLongestRingLimitMinutes = 1440;
inline constexpr int kLongestSnoozeMinutes = 1440;

// Why options are refused: the option, what is wrong with it, and its value as text.
struct OptionsRefusal
{
    enum class Option
    {
        None,
        SoundFile,
        Volume,
        FadeIn,
        RingLimit,
        Snooze,
        TimeZone
    };
    enum class Reason
    {
        None,
        NoSuchFile,  // the sound file does not exist (or is empty text)
        NotReadable, // the sound file cannot be opened for reading, or is no regular file
        OutOfRange,  // a number outside [lowest, highest]
        UnknownZone  // the system's zone database has no such zone
    };
    Option option = Option::None;
    Reason reason = Reason::None;
    std::string value;
    int lowest = 0;
    int highest = 0;

    explicit operator bool() const { return option != Option::None; }
    bool operator==(const OptionsRefusal&) const = default;
};

// Why these options cannot be stored, the first problem in the order of AlarmOptions' fields, or
// none. The sound file is opened to see that it reads; the zone is looked up in the system's zone
// database (TZDIR, else /usr/share/zoneinfo).
OptionsRefusal OptionsProblem(const AlarmOptions& options);
// Whether the system's zone database knows this IANA name.
bool KnownTimeZone(const std::string& name);

} // namespace belvarin
