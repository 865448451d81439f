#include "alarms/Errors.h"

namespace belvarin {

std::string FormatMessage(std::string_view pattern, std::string_view arg)
{
    std::string out(pattern);
    for (std::size_t pos = out.find('%'); pos != std::string::npos && pos + 1 < out.size();
         pos = out.find('%', pos + 1)) {
        if (out[pos + 1] == 's' || out[pos + 1] == 'd') {
            out.replace(pos, 2, arg);
            break;
        }
    }
    return out;
}

void RaiseError(std::string_view pattern, std::string_view arg)
{
    throw BelvarinError(FormatMessage(pattern, arg));
}

} // namespace belvarin
