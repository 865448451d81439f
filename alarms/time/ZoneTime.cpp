#include "alarms/time/ZoneTime.h"

#include "alarms/icalendar/IcalTime.h"

#include <libical/ical.h>

namespace belvarin {

namespace {

icaltimezone* ZoneNamed(const std::string& zone)
{
    if (zone.empty())
        return nullptr;
    if (zone == "UTC")
        return icaltimezone_get_utc_timezone();
    return icaltimezone_get_builtin_timezone(zone.c_str());
}

} // namespace

bool ZoneKnown(const std::string& zone)
{
    return ZoneNamed(zone) != nullptr;
}

std::time_t InstantInZone(WallSecond zoneWall, const std::string& zone)
{
    icaltimezone* z = ZoneNamed(zone);
    if (!z)
        return InstantOf(LocalMoment{zoneWall});
    return icaltime_as_timet_with_zone(FloatingIcalTime(zoneWall), z);
}

WallSecond ZoneWallSecond(std::time_t moment, const std::string& zone)
{
    icaltimezone* z = ZoneNamed(zone);
    if (!z)
        return LocalWallSecond(moment);
    const icaltimetype t = icaltime_from_timet_with_zone(moment, 0, z);
    return MakeWallSecond(DayNumber(t.year, unsigned(t.month), unsigned(t.day)),
                          t.hour * 3600 + t.minute * 60 + t.second);
}

WallSecond ZoneWallOfLocal(WallSecond local, const std::string& zone)
{
    if (!ZoneNamed(zone))
        return local;
    return ZoneWallSecond(InstantOf(LocalMoment{local}), zone);
}

WallSecond LocalWallOfZone(WallSecond zoneWall, const std::string& zone)
{
    if (!ZoneNamed(zone))
        return zoneWall;
    return LocalWallSecond(InstantInZone(zoneWall, zone));
}

} // namespace belvarin
