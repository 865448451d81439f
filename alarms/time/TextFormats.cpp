#include "alarms/time/TextFormats.h"

#include "alarms/Errors.h"

#include <clocale>
#include <cstring>
#include <ctime>
#include <langinfo.h>

namespace belvarin {

using namespace std::chrono;

namespace {

std::tm TmOf(int dayNumber, int secondOfDay)
{
    const year_month_day ymd = CivilDate(dayNumber);
    std::tm tm{};
    tm.tm_year = int(ymd.year()) - 1900;
    tm.tm_mon = int(unsigned(ymd.month())) - 1;
    tm.tm_mday = int(unsigned(ymd.day()));
    tm.tm_wday = int(weekday{sys_days{ymd}}.c_encoding());
    tm.tm_yday = static_cast<int>((sys_days{ymd} - sys_days{ymd.year() / January / 1}).count());
    tm.tm_hour = secondOfDay / 3600;
    tm.tm_min = secondOfDay / 60 % 60;
    tm.tm_sec = secondOfDay % 60;
    tm.tm_isdst = -1;
    return tm;
}

std::string Strftime(const std::string& pattern, const std::tm& tm)
{
    if (pattern.empty())
        return {};
    char buf[256];
    const std::size_t n = std::strftime(buf, sizeof buf, pattern.c_str(), &tm);
    return std::string(buf, n);
}

// Reads text from its start with pattern; returns where reading stopped, or npos on failure.
std::size_t Strptime(const std::string& text, const std::string& pattern, std::tm& tm)
{
    const char* end = ::strptime(text.c_str(), pattern.c_str(), &tm);
    if (!end)
        return std::string::npos;
    return static_cast<std::size_t>(end - text.c_str());
}

bool DayFromTm(const std::tm& tm, int& dayNumber)
{
    const year_month_day ymd{year{tm.tm_year + 1900}, month(unsigned(tm.tm_mon + 1)),
                             day(unsigned(tm.tm_mday))};
    if (!ymd.ok())
        return false;
    dayNumber = DayNumber(ymd);
    return true;
}

bool SecondFromTm(const std::tm& tm, int& secondOfDay)
{
    if (tm.tm_hour < 0 || tm.tm_hour > 23 || tm.tm_min < 0 || tm.tm_min > 59 || tm.tm_sec < 0 ||
        tm.tm_sec > 59)
        return false;
    secondOfDay = tm.tm_hour * 3600 + tm.tm_min * 60 + tm.tm_sec;
    return true;
}

std::string ExpandAmPm(std::string pattern)
{
    const std::size_t pos = pattern.find("%r");
    if (pos != std::string::npos) {
        std::string ampm = nl_langinfo(T_FMT_AMPM);
        if (ampm.empty() || ampm.find("%r") != std::string::npos)
            ampm = "%I:%M:%S %p";
        pattern.replace(pos, 2, ampm);
    }
    return pattern;
}

// Replaces the year directives of a pattern; literal "%%" stays as it is.
std::string ReplaceYear(const std::string& pattern, bool fourDigits)
{
    std::string out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] != '%' || i + 1 == pattern.size()) {
            out += pattern[i];
            continue;
        }
        const char c = pattern[++i];
        if (fourDigits && c == 'y')
            out += "%Y";
        else if (fourDigits && c == 'D')
            out += "%m/%d/%Y";
        else if (!fourDigits && c == 'Y')
            out += "%y";
        else
            out.append(1, '%').append(1, c);
    }
    return out;
}

// A date text with pattern, optionally followed by blanks and a time text; second stays -1 without
// one. year gets the year as read.
bool ReadWithPattern(const std::string& s, const std::string& pattern, const TextFormats& formats, int& day,
                     int& second, int& year)
{
    std::tm tm{};
    tm.tm_mday = 1;
    std::size_t used = Strptime(s, pattern, tm);
    if (used == std::string::npos || !DayFromTm(tm, day))
        return false;
    year = tm.tm_year + 1900;
    while (used < s.size() && s[used] == ' ')
        ++used;
    if (used == s.size())
        return true;
    std::tm t{};
    const std::string rest = s.substr(used);
    return Strptime(rest, formats.longTime, t) == rest.size() && SecondFromTm(t, second);
}

bool ReadDateAndTime(std::string_view text, const TextFormats& formats, int& day, int& second,
                     bool* twoDigitYear = nullptr)
{
    const std::string s(text);
    int year = 0;
    if (twoDigitYear)
        *twoDigitYear = false;
    if (!ReadWithPattern(s, formats.shortDate, formats, day, second, year))
        return false;
    // Only a year of one or two digits reads below 100: then it is the two-digit form.
    if (year < 100 && formats.shortDate.find("%Y") != std::string::npos) {
        int d = 0;
        int sec = -1;
        if (ReadWithPattern(s, ReplaceYear(formats.shortDate, false), formats, d, sec, year)) {
            day = d;
            second = sec;
            if (twoDigitYear)
                *twoDigitYear = true;
        }
    }
    return true;
}

bool RoundTrips(const TextFormats& f)
{
    // A date and an afternoon time whose fields all differ, so that a lost field shows.
    const int day = DayNumber(2005, 5, 19);
    const int second = 13 * 3600 + 45 * 60 + 56;
    int d = 0;
    int s = 0;
    return TryParseDateText(DateText(day, f), d, f) && d == day &&
           TryParseTimeText(TimeText(second, f), s, f) && s == second;
}

} // namespace

TextFormats TextFormats::FromUserLocale()
{
    std::setlocale(LC_ALL, "");
    return FromLocale();
}

TextFormats TextFormats::FromLocale()
{
    TextFormats f;
    const TextFormats iso;
    f.shortDate = WithFourDigitYear(ExpandAmPm(nl_langinfo(D_FMT)));
    f.longTime = ExpandAmPm(nl_langinfo(T_FMT));
    TextFormats dateOnly = iso;
    dateOnly.shortDate = f.shortDate;
    TextFormats timeOnly = iso;
    timeOnly.longTime = f.longTime;
    if (f.shortDate.empty() || !RoundTrips(dateOnly))
        f.shortDate = iso.shortDate;
    if (f.longTime.empty() || !RoundTrips(timeOnly))
        f.longTime = iso.longTime;
    return f;
}

std::string WithFourDigitYear(const std::string& pattern)
{
    return ReplaceYear(pattern, true);
}

std::string DateText(int dayNumber, const TextFormats& formats)
{
    return Strftime(formats.shortDate, TmOf(dayNumber, 0));
}

std::string TimeText(int secondOfDay, const TextFormats& formats)
{
    return Strftime(formats.longTime, TmOf(0, secondOfDay));
}

bool TryParseDateText(std::string_view text, int& dayNumber, const TextFormats& formats)
{
    int second = -1; // a time of day after the date is allowed and dropped
    return ReadDateAndTime(text, formats, dayNumber, second);
}

bool TryParseDateText(std::string_view text, int& dayNumber, const TextFormats& formats, bool& twoDigitYear)
{
    int second = -1;
    return ReadDateAndTime(text, formats, dayNumber, second, &twoDigitYear);
}

bool TryParseTimeText(std::string_view text, int& secondOfDay, const TextFormats& formats)
{
    const std::string s(text);
    std::tm tm{};
    const std::size_t used = Strptime(s, formats.longTime, tm);
    return used == s.size() && SecondFromTm(tm, secondOfDay);
}

int ParseDateText(std::string_view text, const TextFormats& formats)
{
    int day = 0;
    if (!TryParseDateText(text, day, formats))
        RaiseError(ErrorCode::NotADate, std::string(text));
    return day;
}

int ParseTimeText(std::string_view text, const TextFormats& formats)
{
    int second = 0;
    if (!TryParseTimeText(text, second, formats))
        RaiseError(ErrorCode::NotATime, std::string(text));
    return second;
}

DateAndTime ReadDateOrTimeText(std::string_view text, const TextFormats& formats)
{
    int day = 0;
    int second = -1;
    if (ReadDateAndTime(text, formats, day, second))
        return {day, second < 0 ? 0 : second};
    if (TryParseTimeText(text, second, formats))
        return {0, second};
    RaiseError(ErrorCode::NotADateAndTime, std::string(text));
}

} // namespace belvarin
