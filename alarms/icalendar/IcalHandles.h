#pragma once

#include <libical/ical.h>

#include <memory>
#include <string>

namespace belvarin {

struct IcalComponentFree
{
    void operator()(icalcomponent* c) const { icalcomponent_free(c); }
};
// A libical component this code owns.
using IcalComponent = std::unique_ptr<icalcomponent, IcalComponentFree>;

// libical's own strings (the *_r functions) belong to the caller.
inline std::string TakenIcalText(char* text)
{
    std::string s = text ? text : "";
    icalmemory_free_buffer(text);
    return s;
}

} // namespace belvarin
