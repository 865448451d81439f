#pragma once

#include "alarms/commands/AlarmCommand.h"
#include "alarms/sync/SyncReport.h"
#include "desktop/AlarmsBusObject.h"

#include <QString>

#include <exception>
#include <optional>
#include <string>
#include <string_view>

namespace belvarin {

// The command runner's answers in the user's language: what the command line prints, and what the
// running instance sends back to it.

// A line of standard error: "belvarin: " and the words, with the line end.
std::string CommandErrorLine(const QString& words);

// Why a command is refused, without the program's name: "there is no alarm 5 (the list has 1 alarm)".
QString CommandProblemWords(const CommandProblem& problem);

// The listing's words for people: the repeat labels and the sound column.
ListingWords CommandListingWords();
// The same in the language of the process that asked (AlarmCommand::language): each word is made in
// it, while whatever else the command does goes on in this process's own.
ListingWords CommandListingWords(const std::string& language);

// The repeat label the listing shows for a periodicity line.
std::string ListedRepeatLabel(std::string_view periodicityLine,
                              std::optional<WallSecond> occurrence = std::nullopt);

// The words of an error caught on the way (a save, a file written): its text.
QString CaughtErrorWords(const std::exception& error);

// The report of --import-ics: "Added 2, skipped 1, refused 0." and a line per event not added.
QString ImportReportWords(const CalendarImport& import);

// A note of --export-ics, without the program's name.
QString ExportNoteWords(const ExportNote& note);

// Why a command was not carried out (refused, not saved, not run), without the program's name;
// empty when it was.
QString NotCarriedOutWords(const InstanceAnswer& answer);

// The answer as the command line prints it: the exit status, standard output and standard error.
CommandReply CommandReplyWords(const CommandAnswer& answer);
// The same for the running program's answer, as its socket sends it back.
CommandReply InstanceReplyWords(const InstanceAnswer& answer);

// What --sync prints of a round: what went up and came down (status 0), or what went wrong (3; 2
// for a calendar URL that may not be used). None: no calendar is set up (2).
CommandReply SyncReplyWords(const std::optional<SyncReport>& report);
// "no calendar is set up to sync with", without the program's name.
QString NoCalendarWords();

// The D-Bus interface's own refusals.
QString BusRefusalWords(AlarmsBusObject::Refusal refusal);

} // namespace belvarin
