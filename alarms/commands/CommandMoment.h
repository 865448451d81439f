#pragma once

#include "alarms/time/Calendar.h"

#include <optional>
#include <string>
#include <string_view>

namespace belvarin {

// DURATION: one or more of <number>h, <number>m, <number>s in that order ("90s", "10m", "1h30m");
// the seconds it names, which are at least one and at most a hundred years' worth.
std::optional<WallSecond> ParseDuration(std::string_view text);

// WHEN: "YYYY-MM-DD HH:MM[:SS]", or "HH:MM[:SS]" for the next such moment after `now` (today or
// tomorrow), in local wall-clock time.
std::optional<WallSecond> ParseWhen(std::string_view text, WallSecond now);

// WHEN read in the IANA zone `zone` ("HH:MM[:SS]" is the next such moment of that zone's clock
// after `now`, a moment of real time), as the local wall second of that instant; nullopt when it
// does not read or the zone is unknown to libical.
std::optional<WallSecond> ParseWhenInZone(std::string_view text, const std::string& zone, std::time_t now);

// A moment as "YYYY-MM-DD HH:MM:SS".
std::string IsoText(WallSecond moment);

} // namespace belvarin
