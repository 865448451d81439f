#pragma once

#include <string_view>

namespace belvarin {

// Whether the alarms may be synced with the collection at `url`: https to any host, plain http only
// to this machine (localhost, 127.0.0.0/8, ::1), since the password and the alarms would otherwise
// cross the network readable by anyone on the way. A URL with a password in it, or a port that is not
// a number, is refused too.
bool SyncUrlAllowed(std::string_view url);

} // namespace belvarin
