// The command runner's codes in English words: the command line's output as it always was.
#include "app/CommandWords.h"
#include "alarms/Errors.h"
#include "alarms/table/AlarmTable.h"
#include "alarms/time/TextFormats.h"
#include "support/TestFormats.h"
#include "ui/RuleProblemWords.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <stdexcept>
#include <string>

namespace belvarin {
namespace {

using Code = CommandProblem::Code;

CommandProblem EditRefused(EditOutcome outcome)
{
    return {Code::Edit, {}, outcome, {}};
}

CommandProblem RuleRefused(RuleProblem rule)
{
    return {Code::RuleNotSupported, {}, EditOutcome::Added, std::move(rule)};
}

TEST(CommandWords, EveryRefusalInTheCommandLinesWords)
{
    using R = RuleProblem::Code;
    const struct
    {
        CommandProblem problem;
        const char* err;
    } cases[] = {
        {EditRefused(EditOutcome::Passed), "belvarin: Ocassion passed!\n"},
        {EditRefused(EditOutcome::NoTitle), "belvarin: Complete the \"Alarm title\" field\n"},
        {EditRefused(EditOutcome::NulCharacter), "belvarin: An alarm cannot hold a NUL character\n"},
        {{Code::AtAndIn}, "belvarin: --at and --in cannot be used together\n"},
        {{Code::NoMoment, {"25:00"}},
         "belvarin: '25:00' is no moment: WHEN is YYYY-MM-DD HH:MM[:SS] or HH:MM[:SS]\n"},
        {{Code::NoDuration, {"0s"}},
         "belvarin: '0s' is not a valid duration: DURATION is like 90s, 10m or 1h30m\n"},
        {{Code::NoUntilDate, {"2026-02-30"}},
         "belvarin: '2026-02-30' is no date: --until takes YYYY-MM-DD\n"},
        {{Code::RowBelowOne, {"0"}}, "belvarin: there is no alarm 0: the rows of --list count from 1\n"},
        {{Code::RowPastList, {"2", "0"}}, "belvarin: there is no alarm 2 (the list has 0 alarms)\n"},
        {{Code::RowPastList, {"5", "1"}}, "belvarin: there is no alarm 5 (the list has 1 alarm)\n"},
        {{Code::RowPastList, {"9", "3"}}, "belvarin: there is no alarm 9 (the list has 3 alarms)\n"},
        {{Code::NoAlarmWithKey, {"bcdfghjk"}}, "belvarin: no alarm has the key bcdfghjk\n"},
        {{Code::SharedKey, {"2", "bcdfghjk"}},
         "belvarin: 2 alarms have the key bcdfghjk (they differ only in their dates): name one by its row\n"},
        {{Code::NoRepeatToSkip, {"2"}},
         "belvarin: alarm 2 does not repeat, so it has no next time to skip\n"},
        {{Code::UnknownRepeat, {"3"}},
         "belvarin: alarm 3 has a repeat Belvarin does not know, so it has no next time\n"},
        {{Code::UnreadableMoment, {"4"}}, "belvarin: alarm 4 has a date or time that does not read\n"},
        {{Code::NoEveryRepeat, {"every two weeks"}},
         "belvarin: 'every two weeks' is no repeat: say every N days, weeks, months or years\n"},
        {{Code::NoRepeat, {"sometimes"}},
         "belvarin: 'sometimes' is no repeat: RULE is daily, weekly, weekdays, weekends, day names such as "
         "mon,wed,fri, monthly, yearly, every N days|weeks|months|years, or an RRULE\n"},
        {RuleRefused({R::Part, "FREQ=MINUTELY"}),
         "belvarin: the repeat rule is not supported: FREQ=MINUTELY\n"},
        {RuleRefused({R::Empty}), "belvarin: the repeat rule is not supported: an empty rule\n"},
        {RuleRefused({R::NotNameValue, "byday"}),
         "belvarin: the repeat rule is not supported: \"byday\" (not NAME=VALUE)\n"},
        {RuleRefused({R::GivenTwice, "FREQ"}),
         "belvarin: the repeat rule is not supported: FREQ given twice\n"},
        {RuleRefused({R::NoFrequency}), "belvarin: the repeat rule is not supported: a rule without FREQ\n"},
        {RuleRefused({R::CountWithoutOccurrence, "3"}),
         "belvarin: the repeat rule is not supported: COUNT=3 (no occurrence)\n"},
        {{Code::RepeatWithDailyOrWeekly}, "belvarin: --repeat excludes --daily and --weekly\n"},
        {{Code::UntilWithoutRepeat}, "belvarin: --until needs a repeat: --repeat, --daily or --weekly\n"},
        {{Code::NoOccurrence, {"2026-12-25"}}, "belvarin: the repeat has no occurrence from 2026-12-25 on\n"},
        {{Code::CalendarNulByte, {"cal.ics"}},
         "belvarin: 'cal.ics' is no iCalendar file: it holds a NUL byte\n"},
        {{Code::CalendarUtf16WithoutMark, {"cal.ics"}},
         "belvarin: 'cal.ics' looks like UTF-16 text without a byte-order mark; save it as UTF-8\n"},
        {{Code::NoCalendar, {"cal.ics"}},
         "belvarin: 'cal.ics' is no iCalendar file: it holds no calendar (BEGIN:VCALENDAR)\n"},
    };
    for (const auto& c : cases) {
        CommandAnswer refused;
        refused.status = kCommandUsage;
        refused.problem = c.problem;
        EXPECT_EQ(CommandReplyWords(refused), (CommandReply{kCommandUsage, "", c.err}));
    }
    // Each rule problem, as the catch-up's problems name it too.
    const std::pair<R, const char*> rules[] = {
        {R::Empty, "an empty rule"},
        {R::NotNameValue, "\"X\" (not NAME=VALUE)"},
        {R::GivenTwice, "X given twice"},
        {R::Part, "X"},
        {R::NoFrequency, "a rule without FREQ"},
        {R::CountWithUntil, "COUNT together with UNTIL"},
        {R::NumberedDayOutsideMonthly, "BYDAY with a number outside FREQ=MONTHLY"},
        {R::MixedWeekdays, "BYDAY mixing numbered and plain weekdays"},
        {R::MonthDayWeekly, "BYMONTHDAY with FREQ=WEEKLY"},
        {R::LastDayDaily, "BYMONTHDAY=-1 with FREQ=DAILY"},
        {R::MonthDayWithWeekday, "BYMONTHDAY together with BYDAY"},
        {R::MonthDayOutsideMonths, "BYMONTHDAY outside every month of BYMONTH"},
        {R::LibraryCannotRead, "a rule the calendar library does not read"},
        {R::CountWithoutOccurrence, "COUNT=X (no occurrence)"},
        {R::CountInFile, "COUNT in the alarm file"},
    };
    static_assert(std::size(rules) == std::size_t(R::CountInFile));
    for (const auto& [code, words] : rules) {
        EXPECT_EQ(CommandProblemWords(RuleRefused({code, "X"})).toStdString(),
                  std::string("the repeat rule is not supported: ") + words);
        EXPECT_EQ(RuleProblemWords({code, "X"}).toStdString(), words);
    }
}

TEST(CommandWords, AFailedSaveNamesWhatTheSaveRaised)
{
    CommandAnswer failed;
    failed.status = kCommandFailed;
    try {
        RaiseError(ErrorCode::CannotCreateFile, "/x/alarm.blv");
    } catch (const BelvarinError&) {
        failed.saveError = std::current_exception();
    }
    const CommandReply reply = CommandReplyWords(failed);
    EXPECT_EQ(reply.status, kCommandFailed);
    EXPECT_EQ(reply.out, "");
    EXPECT_EQ(reply.err, "belvarin: the change could not be saved: Cannot create file /x/alarm.blv\n");
}

// The bus answers in the words the socket's line carries after the program's name: one source for
// both, whatever the reason a command was not carried out.
TEST(CommandWords, WhatWasNotCarriedOutHasTheSameWordsOnTheBusAndTheSocket)
{
    using State = InstanceAnswer::State;
    const auto notRun = [](State state) {
        InstanceAnswer answer;
        answer.state = state;
        return answer;
    };
    InstanceAnswer saveFailed;
    saveFailed.answer.status = kCommandFailed;
    saveFailed.answer.saveError = std::make_exception_ptr(std::runtime_error("Disk full"));
    InstanceAnswer refused;
    refused.answer.status = kCommandUsage;
    refused.answer.problem = {Code::RowPastList, {"5", "1"}};
    const struct
    {
        InstanceAnswer answer;
        int status;
        std::string words;
    } cases[] = {
        {notRun(State::NotLoaded), kCommandFailed,
         "the running Belvarin has not loaded its alarms, so it neither lists nor changes them."},
        {notRun(State::NotTakenUp), kCommandFailed,
         "Belvarin did not take up the command in time, so it did not carry it out."},
        {saveFailed, kCommandFailed, "the change could not be saved: Disk full"},
        {refused, kCommandUsage, "there is no alarm 5 (the list has 1 alarm)"},
        {notRun(State::Starting), kAskAgain, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NotCarriedOutWords(c.answer).toStdString(), c.words);
        const CommandReply reply = InstanceReplyWords(c.answer);
        EXPECT_EQ(reply.status, c.status) << c.words;
        EXPECT_EQ(reply.err, c.words.empty() ? "" : "belvarin: " + c.words + "\n");
    }
}

// Titles, summaries and values in a message come from files and command lines: their control
// characters are escaped, as --list escapes them, so that a message never steers the terminal.
TEST(CommandWords, TextsFromFilesAreShownWithTheirControlsEscaped)
{
    CalendarImport import{0, 0, 2, {}, CalendarProblem::None};
    ImportReason control;
    control.refused = true;
    control.summary = "\x1b[2Jwiped";
    control.code = ImportReason::Code::Edit;
    control.edit = EditOutcome::ControlCharacter;
    ImportReason zone;
    zone.refused = true;
    zone.summary = "Z";
    zone.code = ImportReason::Code::UnknownZone;
    zone.value = "Mars\x07";
    import.reasons = {control, zone};
    CommandAnswer imported;
    imported.imported = import;
    EXPECT_EQ(CommandReplyWords(imported).out,
              "Added 0, skipped 0, refused 2.\n"
              "Refused \"\\x1b[2Jwiped\": An alarm cannot hold a control character.\n"
              "Refused \"Z\": its time zone \"Mars\\x07\" is not known.\n");

    CommandAnswer exported;
    exported.notes = {{ExportNote::Code::MomentUnreadable, 6, "\x1b]0;owned\x07", ""},
                      {ExportNote::Code::RepeatNotUnderstood, 7, "csi\xC2\x9B", "\x7f"}};
    EXPECT_EQ(CommandReplyWords(exported).err,
              "belvarin: Alarm 6 (\"\\x1b]0;owned\\x07\") is left out: its date or time does not read.\n"
              "belvarin: Alarm 7 (\"csi\\xc2\\x9b\") is left out: its repeat \"\\x7f\" is not understood.\n");
    CommandAnswer refused;
    refused.status = kCommandUsage;
    refused.problem = {CommandProblem::Code::NoAlarmWithKey, {"\x1b[2J"}};
    EXPECT_EQ(CommandReplyWords(refused).err, "belvarin: no alarm has the key \\x1b[2J\n");
}

TEST(CommandWords, TheImportReportAndTheExportNotes)
{
    const auto reason = [](bool refused, std::string summary, int number, ImportReason::Code code,
                           std::string value = {}) {
        ImportReason r;
        r.refused = refused;
        r.summary = std::move(summary);
        r.number = number;
        r.code = code;
        r.value = std::move(value);
        return r;
    };
    using C = ImportReason::Code;
    CalendarImport import{2, 3, 10, {}, CalendarProblem::None};
    import.reasons = {
        reason(false, "Old", 2, C::InThePast),
        reason(false, "New", 3, C::AlreadyListed),
        reason(false, "Off", 4, C::Cancelled),
        reason(true, "Odd", 5, C::RuleNotSupported),
        reason(true, "", 6, C::Edit),
        reason(true, "Zone", 7, C::UnknownZone, "Mars/Olympus"),
        reason(true, "Ex", 8, C::RepeatProperty, "EXDATE"),
        reason(true, "Two", 9, C::ManyRules),
        reason(true, "Bad", 10, C::RuleUnreadable),
        reason(true, "Once", 11, C::ChangesOccurrence),
        reason(true, "None", 12, C::NoStart),
        reason(true, "Start", 13, C::StartUnreadable),
        reason(true, "Soon", 14, C::TriggerUnreadable, "-P5M"),
    };
    import.reasons[3].rule = {RuleProblem::Code::Part, "BYSETPOS"};
    import.reasons[4].edit = EditOutcome::NoTitle;
    CommandAnswer answer;
    answer.imported = import;
    EXPECT_EQ(
        CommandReplyWords(answer),
        (CommandReply{kCommandDone,
                      "Added 2, skipped 3, refused 10.\n"
                      "Skipped \"Old\": it lies entirely in the past.\n"
                      "Skipped \"New\": the list holds it already.\n"
                      "Skipped \"Off\": it is cancelled.\n"
                      "Refused \"Odd\": its repeat is not supported (BYSETPOS).\n"
                      "Refused Event 6: Complete the \"Alarm title\" field.\n"
                      "Refused \"Zone\": its time zone \"Mars/Olympus\" is not known.\n"
                      "Refused \"Ex\": its repeat is not supported (EXDATE).\n"
                      "Refused \"Two\": its repeat is not supported (more than one RRULE).\n"
                      "Refused \"Bad\": its repeat is not supported (the RRULE does not read).\n"
                      "Refused \"Once\": it changes one occurrence of a repeating event (RECURRENCE-ID).\n"
                      "Refused \"None\": it has no start (DTSTART).\n"
                      "Refused \"Start\": its start (DTSTART) does not read.\n"
                      "Refused \"Soon\": its reminder (TRIGGER:-P5M) is not understood.\n",
                      ""}));

    CommandAnswer exported;
    exported.out = "BEGIN:VCALENDAR\r\n";
    exported.notes = {{ExportNote::Code::SystemZoneUnknown, 0, "", ""},
                      {ExportNote::Code::ZoneUnknown, 0, "", "CET-1CEST"},
                      {ExportNote::Code::MomentUnreadable, 6, "Broken", ""},
                      {ExportNote::Code::RepeatNotUnderstood, 7, "Odd", "RRULE:FREQ=SECONDLY"}};
    EXPECT_EQ(
        CommandReplyWords(exported),
        (CommandReply{kCommandDone, "BEGIN:VCALENDAR\r\n",
                      "belvarin: The system's time zone is not known, so the times are written as floating "
                      "local time.\n"
                      "belvarin: The time zone \"CET-1CEST\" is not known, so the times are written as "
                      "floating local time.\n"
                      "belvarin: Alarm 6 (\"Broken\") is left out: its date or time does not read.\n"
                      "belvarin: Alarm 7 (\"Odd\") is left out: its repeat \"RRULE:FREQ=SECONDLY\" is not "
                      "understood.\n"}));
}

TEST(CommandWords, TheListingsWordsForPeopleAndWhatScriptsKeyOn)
{
    AlarmTable table{kDottedFormats};
    table.AppendAlarm("a", "m", "25.12.2026", "07:05:09", "off:RRULE:FREQ=WEEKLY;BYDAY=SA,SU", "1");
    const ListingWords words = CommandListingWords();
    const std::string line = ListLine(table, 0, words);
    EXPECT_EQ(line.substr(0, line.rfind('\t')), "1\t2026-12-25 07:05:09\tWeekends (off)\tsound\ta\tm");
    const std::string json = ListAlarms(table, true, words);
    EXPECT_NE(json.find("\"periodicity\": \"Rule\", \"sound\": true"), std::string::npos) << json;
    EXPECT_NE(json.find("\"label\": \"Weekends (off)\", \"enabled\": false"), std::string::npos) << json;
    EXPECT_EQ(ListedRepeatLabel("2"), "Delete after execute");
    EXPECT_EQ(words.silent, "silent");

    // A rule's end as --list says it: the last day that rings, here the day before UNTIL's.
    const char* zone = std::getenv("TZ");
    const std::optional<std::string> oldZone = zone ? std::optional<std::string>(zone) : std::nullopt;
    setenv("TZ", "Europe/Berlin", 1);
    tzset();
    AlarmTable ending{kDottedFormats};
    ending.AppendAlarm("e", "m", "01.06.2027", "09:00:00", "RRULE:FREQ=DAILY;UNTIL=20270610T050000", "0");
    EXPECT_NE(ListAlarms(ending, false, words).find("\tDaily until 2027-06-09\t"), std::string::npos);
    EXPECT_NE(ListAlarms(ending, true, words).find("\"label\": \"Daily until 2027-06-09\""),
              std::string::npos);
    if (oldZone)
        setenv("TZ", oldZone->c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

} // namespace
} // namespace belvarin
