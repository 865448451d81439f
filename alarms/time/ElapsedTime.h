#pragma once

#include "alarms/time/Calendar.h"

namespace belvarin {

// The local wall-clock second that comes `seconds` of real time after the local wall-clock second
// `now`, by the C library's rules for the local time zone (TZ). Across a change to or from summer
// time the wall clock jumps and real time does not: ten minutes from 01:55 on the night the clocks
// go forward are 03:05. A `now` that the clocks pass twice is taken as the zone's rules choose.
WallSecond LocalSecondAfter(WallSecond now, WallSecond seconds);
// The same from a `now` whose pass is known, with the pass of the result: in the hour the clocks
// pass twice, ten minutes from 02:55 of the first pass are 02:05 of the second.
LocalMoment LocalMomentAfter(LocalMoment now, WallSecond seconds);

} // namespace belvarin
