#pragma once

#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <optional>

namespace belvarin::test {

// One line of a command-line table: the arguments after "belvarin", the alarm command they make
// (none for a usage error), and a text the usage error holds (empty: no error).
struct CommandLineCase
{
    QStringList arguments;
    std::optional<AlarmCommand> command;
    const char* inError;
};

inline void ExpectParsed(const CommandLineCase& c)
{
    const QStringList arguments = QStringList{"belvarin"} + c.arguments;
    SCOPED_TRACE(arguments.join(' ').toStdString());
    const CommandLine cl = ParseCommandLine(arguments, ParseStage::BeforeApplication);
    EXPECT_EQ(cl.command, c.command);
    if (*c.inError) {
        EXPECT_EQ(cl.exitStatus, kUsageError);
        EXPECT_TRUE(cl.message.contains(QString::fromUtf8(c.inError))) << cl.message.toStdString();
    } else {
        EXPECT_EQ(cl.exitStatus, std::nullopt) << cl.message.toStdString();
    }
}

} // namespace belvarin::test
