#include "alarms/commands/CommandMoment.h"

#include "alarms/icalendar/IcalTime.h"
#include "alarms/time/TextFormats.h"

#include <charconv>
#include <cstdio>

namespace belvarin {

namespace {

constexpr WallSecond kLongestDuration = WallSecond{100} * 366 * kSecondsPerDay;

// Reads exactly `width` digits (or 1..width when `atLeast` is 1) at `pos`; advances it.
std::optional<int> Digits(std::string_view text, std::size_t& pos, std::size_t atLeast, std::size_t width)
{
    std::size_t n = 0;
    while (pos + n < text.size() && n < width && text[pos + n] >= '0' && text[pos + n] <= '9')
        ++n;
    if (n < atLeast)
        return std::nullopt;
    int value = 0;
    std::from_chars(text.data() + pos, text.data() + pos + n, value);
    pos += n;
    return value;
}

bool Expect(std::string_view text, std::size_t& pos, char c)
{
    if (pos >= text.size() || text[pos] != c)
        return false;
    ++pos;
    return true;
}

// "HH:MM[:SS]" from `pos` to the end of the text.
std::optional<int> TimeOfDay(std::string_view text, std::size_t pos)
{
    const auto h = Digits(text, pos, 1, 2);
    if (!h || !Expect(text, pos, ':'))
        return std::nullopt;
    const auto m = Digits(text, pos, 2, 2);
    if (!m)
        return std::nullopt;
    int s = 0;
    if (pos < text.size()) {
        if (!Expect(text, pos, ':'))
            return std::nullopt;
        const auto sec = Digits(text, pos, 2, 2);
        if (!sec)
            return std::nullopt;
        s = *sec;
    }
    if (pos != text.size() || *h > 23 || *m > 59 || s > 59)
        return std::nullopt;
    return *h * 3600 + *m * 60 + s;
}

} // namespace

std::string IsoText(WallSecond moment)
{
    const auto date = CivilDate(DayOf(moment));
    const int s = SecondOfDay(moment);
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u %02d:%02d:%02d", int(date.year()),
                  unsigned(date.month()), unsigned(date.day()), s / 3600, s / 60 % 60, s % 60);
    return text;
}

std::optional<WallSecond> ParseDuration(std::string_view text)
{
    constexpr std::string_view kUnits = "hms";
    constexpr WallSecond kUnitSeconds[] = {3600, 60, 1};
    WallSecond total = 0;
    std::size_t pos = 0;
    std::size_t nextUnit = 0;
    if (text.empty())
        return std::nullopt;
    while (pos < text.size()) {
        const auto n = Digits(text, pos, 1, 9);
        if (!n || pos == text.size())
            return std::nullopt;
        const std::size_t unit = kUnits.find(text[pos++]);
        // Each unit at most once, hours before minutes before seconds.
        if (unit == std::string_view::npos || unit < nextUnit)
            return std::nullopt;
        nextUnit = unit + 1;
        total += *n * kUnitSeconds[unit];
    }
    if (total < 1 || total > kLongestDuration)
        return std::nullopt;
    return total;
}

std::optional<WallSecond> ParseWhen(std::string_view text, WallSecond now)
{
    if (text.find(' ') == std::string_view::npos) {
        const auto second = TimeOfDay(text, 0);
        if (!second)
            return std::nullopt;
        const WallSecond today = MakeWallSecond(DayOf(now), *second);
        return today > now ? today : today + kSecondsPerDay;
    }
    std::size_t pos = 0;
    const auto y = Digits(text, pos, 4, 4);
    if (!y || !Expect(text, pos, '-'))
        return std::nullopt;
    const auto mo = Digits(text, pos, 2, 2);
    if (!mo || !Expect(text, pos, '-'))
        return std::nullopt;
    const auto d = Digits(text, pos, 2, 2);
    if (!d || !Expect(text, pos, ' '))
        return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year{*y}, std::chrono::month(unsigned(*mo)),
                                           std::chrono::day(unsigned(*d))};
    if (!date.ok())
        return std::nullopt;
    const auto second = TimeOfDay(text, pos);
    if (!second)
        return std::nullopt;
    return MakeWallSecond(DayNumber(date), *second);
}

std::optional<WallSecond> ParseWhenInZone(std::string_view text, const std::string& zone, std::time_t now)
{
    icaltimezone* const tz = zone == "UTC" || zone == "Etc/UTC"
                                 ? icaltimezone_get_utc_timezone()
                                 : icaltimezone_get_builtin_timezone(zone.c_str());
    if (!tz)
        return std::nullopt;
    const WallSecond zoneNow = WallSecondOf(icaltime_from_timet_with_zone(now, 0, tz));
    const std::optional<WallSecond> asked = ParseWhen(text, zoneNow);
    if (!asked)
        return std::nullopt;
    icaltimetype t = FloatingIcalTime(*asked);
    t = icaltime_set_timezone(&t, tz);
    return LocalWallSecond(icaltime_as_timet_with_zone(t, tz));
}

} // namespace belvarin
