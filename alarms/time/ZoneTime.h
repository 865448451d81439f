#pragma once

#include "alarms/time/Calendar.h"

#include <ctime>
#include <string>

namespace belvarin {

// Wall-clock time in a named (IANA) zone, by libical's zones from the system's zoneinfo: the C
// library would need a switch of TZ, which no other thread may see. An empty name is the local
// zone.

// Whether the system knows the zone ("UTC" always).
bool ZoneKnown(const std::string& zone);
// The moment of real time a wall second of the zone names; in a gap, with the offset before it.
std::time_t InstantInZone(WallSecond zoneWall, const std::string& zone);
// The wall second a moment of real time reads in the zone.
WallSecond ZoneWallSecond(std::time_t moment, const std::string& zone);
// A local wall second as the zone's clock reads that moment, and back. An unknown zone is local.
WallSecond ZoneWallOfLocal(WallSecond local, const std::string& zone);
WallSecond LocalWallOfZone(WallSecond zoneWall, const std::string& zone);

} // namespace belvarin
