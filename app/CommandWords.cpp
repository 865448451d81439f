#include "app/CommandWords.h"

#include "ui/SyncWords.h"

#include "ui/ErrorWords.h"

#include "alarms/database/LineEscape.h"
#include "app/Translations.h"
#include "ui/RepeatWords.h"
#include "ui/RuleProblemWords.h"

#include <QCoreApplication>

namespace belvarin {

namespace {

// A text from a file or a command line, as a message shows it: its control characters escaped, so
// that the message never steers the terminal it is printed on.
QString Shown(const std::string& text)
{
    return QString::fromStdString(ControlsEscaped(text));
}

QString SaveFailedWords(const std::exception_ptr& saveError)
{
    QString why;
    try {
        std::rethrow_exception(saveError);
    } catch (const std::exception& e) {
        why = CaughtErrorWords(e);
    } catch (...) {
    }
    //: %1 says why, as the error of the save has it.
    return QCoreApplication::translate("AlarmCommand", "the change could not be saved: %1").arg(why);
}

QString Value(const CommandProblem& problem, std::size_t i)
{
    return i < problem.values.size() ? Shown(problem.values[i]) : QString();
}

QString OptionName(OptionsRefusal::Option option)
{
    using Option = OptionsRefusal::Option;
    switch (option) {
    case Option::SoundFile:
        return QStringLiteral("--sound-file");
    case Option::Volume:
        return QStringLiteral("--volume");
    case Option::FadeIn:
        return QStringLiteral("--fade-in");
    case Option::RingLimit:
        return QStringLiteral("--ring-limit");
    case Option::Snooze:
        return QStringLiteral("--snooze");
    case Option::TimeZone:
        return QStringLiteral("--tz");
    case Option::None:
        break;
    }
    return {};
}

QString OptionProblemWords(const CommandProblem& p)
{
    const OptionsRefusal& r = p.option;
    // The bus names its keys in values[0]; the command line its options.
    const QString name = p.values.empty() ? OptionName(r.option) : Shown(p.values[0]);
    using Reason = OptionsRefusal::Reason;
    switch (r.reason) {
    case Reason::NoSuchFile:
        //: %1 names the option, such as --sound-file; %2 is the file.
        return QCoreApplication::translate("AlarmCommand", "%1: there is no file '%2'")
            .arg(name, QString::fromLocal8Bit(ControlsEscaped(r.value)));
    case Reason::NotReadable:
        return QCoreApplication::translate("AlarmCommand", "%1: the file '%2' cannot be read")
            .arg(name, QString::fromLocal8Bit(ControlsEscaped(r.value)));
    case Reason::OutOfRange:
        //: %1 names the option, such as --volume; %2 is the value given, %3 and %4 the range.
        return QCoreApplication::translate("AlarmCommand", "%1: %2 is outside %3 to %4")
            .arg(name, Shown(r.value))
            .arg(r.lowest)
            .arg(r.highest);
    case Reason::UnknownZone:
        //: %1 names the option, such as --tz; %2 is the zone given.
        return QCoreApplication::translate("AlarmCommand",
                                           "%1: the system knows no time zone '%2' (say one such as "
                                           "Europe/Berlin)")
            .arg(name, Shown(r.value));
    case Reason::None:
        break;
    }
    return {};
}

QString ImportReasonWords(const ImportReason& reason)
{
    switch (reason.code) {
    case ImportReason::Code::Cancelled:
        return QCoreApplication::translate("ICalendar", "it is cancelled");
    case ImportReason::Code::AlreadyListed:
        return QCoreApplication::translate("ICalendar", "the list holds it already");
    case ImportReason::Code::InThePast:
        return QCoreApplication::translate("ICalendar", "it lies entirely in the past");
    case ImportReason::Code::ChangesOccurrence:
        return QCoreApplication::translate("ICalendar",
                                           "it changes one occurrence of a repeating event (RECURRENCE-ID)");
    case ImportReason::Code::NoStart:
        return QCoreApplication::translate("ICalendar", "it has no start (DTSTART)");
    case ImportReason::Code::StartUnreadable:
        return QCoreApplication::translate("ICalendar", "its start (DTSTART) does not read");
    case ImportReason::Code::UnknownZone:
        //: %1 is the name of a time zone, such as Europe/Berlin.
        return QCoreApplication::translate("ICalendar", "its time zone \"%1\" is not known")
            .arg(Shown(reason.value));
    case ImportReason::Code::RepeatProperty:
        //: %1 names what is not supported: a property of the event (RDATE, EXDATE) or a part of its rule.
        return QCoreApplication::translate("ICalendar", "its repeat is not supported (%1)")
            .arg(Shown(reason.value));
    case ImportReason::Code::RuleNotSupported:
        return QCoreApplication::translate("ICalendar", "its repeat is not supported (%1)")
            .arg(RuleProblemWords(reason.rule));
    case ImportReason::Code::ManyRules:
        return QCoreApplication::translate("ICalendar", "its repeat is not supported (more than one RRULE)");
    case ImportReason::Code::RuleUnreadable:
        return QCoreApplication::translate("ICalendar",
                                           "its repeat is not supported (the RRULE does not read)");
    case ImportReason::Code::TriggerUnreadable:
        //: %1 is the reminder's TRIGGER as the file writes it, such as -P5M.
        return QCoreApplication::translate("ICalendar", "its reminder (TRIGGER:%1) is not understood")
            .arg(Shown(reason.value));
    case ImportReason::Code::Edit:
        return RefusalWords(reason.edit);
    }
    return {};
}

} // namespace

std::string CommandErrorLine(const QString& words)
{
    //: A message of the command line on standard error; "belvarin" is the program's name and stays.
    return QCoreApplication::translate("AlarmCommand", "belvarin: %1\n").arg(words).toStdString();
}

QString NoCalendarWords()
{
    return QCoreApplication::translate("AlarmCommand",
                                       "no calendar is set up to sync with (Customize, Sync).");
}

CommandReply SyncReplyWords(const std::optional<SyncReport>& report)
{
    if (!report)
        return {kCommandUsage, {}, CommandErrorLine(NoCalendarWords())};
    if (report->problem == SyncProblem::None)
        return {kCommandDone, SyncCountsWords(*report).toStdString() + "\n", {}};
    return {report->problem == SyncProblem::NotAllowed ? kCommandUsage : kSyncFailed,
            {},
            CommandErrorLine(SyncProblemWords(*report))};
}

QString CommandProblemWords(const CommandProblem& p)
{
    using Code = CommandProblem::Code;
    switch (p.code) {
    case Code::None:
        return {};
    case Code::AtAndIn:
        return QCoreApplication::translate("AlarmCommand", "--at and --in cannot be used together");
    case Code::NoMoment:
        //: WHEN is the name of --at's value in --help, and stays; %1 is the text given.
        return QCoreApplication::translate("AlarmCommand",
                                           "'%1' is no moment: WHEN is YYYY-MM-DD HH:MM[:SS] or HH:MM[:SS]")
            .arg(Value(p, 0));
    case Code::NoDuration:
        //: DURATION is the name of --in's value in --help, and stays; 90s, 10m, 1h30m too.
        return QCoreApplication::translate("AlarmCommand",
                                           "'%1' is not a valid duration: DURATION is like 90s, 10m or 1h30m")
            .arg(Value(p, 0));
    case Code::NoUntilDate:
        return QCoreApplication::translate("AlarmCommand", "'%1' is no date: --until takes YYYY-MM-DD")
            .arg(Value(p, 0));
    case Code::RowBelowOne:
        return QCoreApplication::translate("AlarmCommand",
                                           "there is no alarm %1: the rows of --list count from 1")
            .arg(Value(p, 0));
    case Code::RowPastList: {
        const int count = Value(p, 1).toInt();
        if (count == 1)
            return QCoreApplication::translate("AlarmCommand", "there is no alarm %1 (the list has 1 alarm)")
                .arg(Value(p, 0));
        // The count's plural forms: a language whose singular takes zero (French) gets it.
        return QCoreApplication::translate("AlarmCommand", "there is no alarm %1 (the list has %n alarms)",
                                           nullptr, count)
            .arg(Value(p, 0));
    }
    case Code::NoAlarmWithKey:
        return QCoreApplication::translate("AlarmCommand", "no alarm has the key %1").arg(Value(p, 0));
    case Code::SharedKey:
        //: %1 is a number of alarms (two or more), %2 their key.
        return QCoreApplication::translate(
                   "AlarmCommand",
                   "%1 alarms have the key %2 (they differ only in their dates): name one by its row")
            .arg(Value(p, 0), Value(p, 1));
    case Code::NoRepeatToSkip:
        //: %1 is the alarm's row number in --list.
        return QCoreApplication::translate("AlarmCommand",
                                           "alarm %1 does not repeat, so it has no next time to skip")
            .arg(Value(p, 0));
    case Code::UnknownRepeat:
        return QCoreApplication::translate(
                   "AlarmCommand", "alarm %1 has a repeat Belvarin does not know, so it has no next time")
            .arg(Value(p, 0));
    case Code::UnreadableMoment:
        return QCoreApplication::translate("AlarmCommand", "alarm %1 has a date or time that does not read")
            .arg(Value(p, 0));
    case Code::Edit:
        return RefusalWords(p.edit);
    case Code::NoEveryRepeat:
        return QCoreApplication::translate("AlarmCommand",
                                           "'%1' is no repeat: say every N days, weeks, months or years")
            .arg(Value(p, 0));
    case Code::NoRepeat:
        //: The words daily, weekly, weekdays, weekends, mon,wed,fri, monthly, yearly and every N
        //: days|weeks|months|years are what --repeat takes, and stay.
        return QCoreApplication::translate(
                   "AlarmCommand",
                   "'%1' is no repeat: RULE is daily, weekly, weekdays, weekends, day names such as "
                   "mon,wed,fri, monthly, yearly, every N days|weeks|months|years, or an RRULE")
            .arg(Value(p, 0));
    case Code::RuleNotSupported:
        //: %1 names the part of the rule that is not supported, such as FREQ=HOURLY.
        return QCoreApplication::translate("AlarmCommand", "the repeat rule is not supported: %1")
            .arg(RuleProblemWords(p.rule));
    case Code::RepeatWithDailyOrWeekly:
        return QCoreApplication::translate("AlarmCommand", "--repeat excludes --daily and --weekly");
    case Code::UntilWithoutRepeat:
        return QCoreApplication::translate("AlarmCommand",
                                           "--until needs a repeat: --repeat, --daily or --weekly");
    case Code::NoOccurrence:
        //: %1 is a date, YYYY-MM-DD.
        return QCoreApplication::translate("AlarmCommand", "the repeat has no occurrence from %1 on")
            .arg(Value(p, 0));
    case Code::CalendarNulByte:
        return QCoreApplication::translate("AlarmCommand", "'%1' is no iCalendar file: it holds a NUL byte")
            .arg(QString::fromLocal8Bit(p.values.empty() ? std::string() : p.values[0]));
    case Code::CalendarUtf16WithoutMark:
        return QCoreApplication::translate(
                   "AlarmCommand", "'%1' looks like UTF-16 text without a byte-order mark; save it as UTF-8")
            .arg(QString::fromLocal8Bit(p.values.empty() ? std::string() : p.values[0]));
    case Code::NoCalendar:
        return QCoreApplication::translate(
                   "AlarmCommand", "'%1' is no iCalendar file: it holds no calendar (BEGIN:VCALENDAR)")
            .arg(QString::fromLocal8Bit(p.values.empty() ? std::string() : p.values[0]));
    case Code::Option:
        return OptionProblemWords(p);
    }
    return {};
}

std::string ListedRepeatLabel(std::string_view periodicityLine, std::optional<WallSecond> occurrence)
{
    // ISO dates, as the listing writes its moments.
    return RepeatLineWords(periodicityLine, {}, occurrence).toStdString();
}

ListingWords CommandListingWords()
{
    return {ListedRepeatLabel,
            //: The sound column of --list: the alarm plays the sound. One short word.
            QCoreApplication::translate("AlarmListing", "sound").toStdString(),
            //: The sound column of --list: the alarm plays no sound. One short word.
            QCoreApplication::translate("AlarmListing", "silent").toStdString(),
            //: After the key in --list: the alarm's moment passed while Belvarin did not run. One short word.
            QCoreApplication::translate("AlarmListing", "missed").toStdString()};
}

ListingWords CommandListingWords(const std::string& language)
{
    if (language.empty())
        return CommandListingWords();
    ListingWords words = InLanguage(language, [] { return CommandListingWords(); });
    words.repeatLabel = [language](std::string_view line, std::optional<WallSecond> occurrence) {
        return InLanguage(language, [line, occurrence] { return ListedRepeatLabel(line, occurrence); });
    };
    return words;
}

QString CaughtErrorWords(const std::exception& error)
{
    return ErrorWords(error);
}

QString ImportReportWords(const CalendarImport& import)
{
    //: The report of --import-ics: how many events became alarms, were skipped, were refused.
    QString text = QCoreApplication::translate("ICalendar", "Added %1, skipped %2, refused %3.")
                       .arg(import.added)
                       .arg(import.skipped)
                       .arg(import.refused) +
                   QLatin1Char('\n');
    for (const ImportReason& reason : import.reasons) {
        const QString event =
            reason.summary.empty()
                //: An event without a title, named by its place in the file.
                ? QCoreApplication::translate("ICalendar", "Event %1").arg(reason.number)
                //: An event named by its title (its SUMMARY).
                : QCoreApplication::translate("ICalendar", "\"%1\"").arg(Shown(reason.summary));
        const QString line = reason.refused
                                 //: %1 names the event, %2 says why it was not added.
                                 ? QCoreApplication::translate("ICalendar", "Refused %1: %2.")
                                 //: %1 names the event, %2 says why it was not added.
                                 : QCoreApplication::translate("ICalendar", "Skipped %1: %2.");
        text += line.arg(event, ImportReasonWords(reason)) + QLatin1Char('\n');
    }
    return text;
}

QString ExportNoteWords(const ExportNote& note)
{
    const QString title = Shown(note.title);
    switch (note.code) {
    case ExportNote::Code::SystemZoneUnknown:
        return QCoreApplication::translate(
            "ICalendar",
            "The system's time zone is not known, so the times are written as floating local time.");
    case ExportNote::Code::ZoneUnknown:
        //: %1 is the name of a time zone, such as Europe/Berlin. Floating local time is iCalendar's time
        //: without a zone.
        return QCoreApplication::translate(
                   "ICalendar",
                   "The time zone \"%1\" is not known, so the times are written as floating local time.")
            .arg(Shown(note.value));
    case ExportNote::Code::MomentUnreadable:
        //: %1 is the alarm's row number in --list, %2 its title.
        return QCoreApplication::translate("ICalendar",
                                           "Alarm %1 (\"%2\") is left out: its date or time does not read.")
            .arg(note.row)
            .arg(title);
    case ExportNote::Code::RepeatNotUnderstood:
        //: %1 is the alarm's row number in --list, %2 its title, %3 its periodicity as the alarm file holds
        //: it.
        return QCoreApplication::translate(
                   "ICalendar", "Alarm %1 (\"%2\") is left out: its repeat \"%3\" is not understood.")
            .arg(note.row)
            .arg(title, Shown(note.value));
    }
    return {};
}

CommandReply CommandReplyWords(const CommandAnswer& answer)
{
    CommandReply reply{answer.status, answer.out, {}};
    if (answer.imported)
        reply.out += ImportReportWords(*answer.imported).toStdString();
    for (const ExportNote& note : answer.notes)
        reply.err += CommandErrorLine(ExportNoteWords(note));
    if (answer.problem)
        reply.err += CommandErrorLine(CommandProblemWords(answer.problem));
    if (answer.saveError)
        reply.err += CommandErrorLine(SaveFailedWords(answer.saveError));
    return reply;
}

QString NotCarriedOutWords(const InstanceAnswer& answer)
{
    switch (answer.state) {
    case InstanceAnswer::State::Starting:
        break;
    case InstanceAnswer::State::NotLoaded:
        return QCoreApplication::translate("AlarmCommandLine",
                                           "the running Belvarin has not loaded its alarms, so it neither "
                                           "lists nor changes them.");
    case InstanceAnswer::State::NotTakenUp:
        return QCoreApplication::translate("AlarmCommandLine",
                                           "Belvarin did not take up the command in time, so it did not "
                                           "carry it out.");
    case InstanceAnswer::State::Answered:
        if (answer.answer.problem)
            return CommandProblemWords(answer.answer.problem);
        if (answer.answer.saveError)
            return SaveFailedWords(answer.answer.saveError);
        break;
    }
    return {};
}

CommandReply InstanceReplyWords(const InstanceAnswer& answer)
{
    switch (answer.state) {
    case InstanceAnswer::State::Answered:
        return CommandReplyWords(answer.answer);
    case InstanceAnswer::State::Starting:
        return {kAskAgain, {}, {}};
    case InstanceAnswer::State::NotLoaded:
    case InstanceAnswer::State::NotTakenUp:
        break;
    }
    return {kCommandFailed, {}, CommandErrorLine(NotCarriedOutWords(answer))};
}

QString BusRefusalWords(AlarmsBusObject::Refusal refusal)
{
    switch (refusal) {
    case AlarmsBusObject::Refusal::SnoozeLength:
        return QCoreApplication::translate("AlarmsBus", "a snooze lasts from 1 to 1440 minutes");
    case AlarmsBusObject::Refusal::NothingOnScreen:
        return QCoreApplication::translate("AlarmsBus", "no alarm is on screen");
    case AlarmsBusObject::Refusal::NoSnooze:
        //: The alarm on screen could not be snoozed: its copy (the snooze) was refused by the editor's rules.
        return QCoreApplication::translate("AlarmsBus", "no alarm is on screen, or its copy was refused");
    }
    return {};
}

} // namespace belvarin
