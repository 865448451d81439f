#pragma once

#include "alarms/AlarmCommand.h"

#include <optional>
#include <string>
#include <string_view>

namespace belvarin {

// The single-instance channel's line protocol: a command is one line, and so is its answer. The
// texts inside may hold any byte but a line end, which is escaped.
std::string EncodeCommand(const AlarmCommand& command);
std::optional<AlarmCommand> DecodeCommand(std::string_view line);
std::string EncodeReply(const CommandReply& reply);
std::optional<CommandReply> DecodeReply(std::string_view line);
// The start of every command line, so that the channel tells it from its other requests.
inline constexpr std::string_view kCommandPrefix = "command\t";

} // namespace belvarin
