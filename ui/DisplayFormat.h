#pragma once

#include <QString>

#include <string>

namespace belvarin {

// The Qt display format of a strftime date or time pattern, so that the pickers show what the
// table stores; empty when the pattern has a field Qt cannot show.
QString QtDisplayFormat(const std::string& strftimePattern);

} // namespace belvarin
