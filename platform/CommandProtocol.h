#pragma once

#include "alarms/commands/AlarmCommand.h"

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace belvarin {

// The single-instance channel's line protocol: a command is one line, and so is its answer. The
// texts inside may hold any byte but a line end, which is escaped.
// With a deadline, the client waits for the running program's word until then, on the steady clock
// that every process of the machine shares: the program runs the command only when it has said
// kStartedLine before the deadline passed, and the client, having heard it, waits for the outcome.
using CommandDeadline = std::chrono::steady_clock::time_point;
std::string EncodeCommand(const AlarmCommand& command,
                          std::optional<CommandDeadline> deadline = std::nullopt);
std::optional<CommandDeadline> DeadlineOf(std::string_view line);
inline constexpr std::string_view kStartedLine = "started\n";
std::optional<AlarmCommand> DecodeCommand(std::string_view line);
std::string EncodeReply(const CommandReply& reply);
std::optional<CommandReply> DecodeReply(std::string_view line);
// The start of every command line, so that the channel tells it from its other requests.
inline constexpr std::string_view kCommandPrefix = "command\t";

} // namespace belvarin
