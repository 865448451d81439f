#include "ui/AlarmEditor.h"

#include "alarms/repeats/RepeatDescription.h"
#include "alarms/repeats/RepeatRule.h"
#include "alarms/repeats/RuleOccurrences.h"
#include "alarms/repeats/StoredRepeat.h"
#include "alarms/sound/SoundFallback.h"
#include "alarms/table/AlarmEdit.h"
#include "alarms/table/AlarmTable.h"
#include "alarms/table/MessageText.h"
#include "alarms/table/RepeatActions.h"
#include "alarms/time/TextFormats.h"
#include "alarms/time/ZoneTime.h"
#include "settings/Settings.h"
#include "timekeeping/Clock.h"
#include "ui/AlarmListView.h"
#include "ui/AlarmOptionsSection.h"
#include "ui/DayDate.h"
#include "ui/DisplayFormat.h"
#include "ui/Forms.h"
#include "ui/Guarded.h"
#include "ui/MessageBox.h"
#include "ui/RepeatRuleDialog.h"
#include "ui/RepeatWords.h"
#include "ui/SoundWords.h"
#include "ui_AlarmEditor.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>

namespace belvarin {

namespace {

// How long "Test" plays, as in Customize.
constexpr int kTestSeconds = 5;

QString PickerFormat(const std::string& pattern, const QString& fallback)
{
    QString f = QtDisplayFormat(pattern);
    if (f.isEmpty())
        return fallback;
    // A two-digit year cannot be edited to the right century.
    if (!f.contains(QStringLiteral("yyyy")))
        f.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
    return f;
}

// The first `limit` characters of a text, counted as StoreAlarmInput counts them.
QString Leading(const QString& text, int limit)
{
    int end = 0;
    for (int n = 0; n < limit && end < text.size(); ++n)
        end += text[end].isHighSurrogate() && end + 1 < text.size() && text[end + 1].isLowSurrogate() ? 2 : 1;
    return text.left(end);
}

// Typing or pasting past a limit drops what was just put in, the characters before the cursor;
// `cursor` comes back where the kept text has it.
QString WithinLimit(const QString& text, int& cursor, int limit)
{
    int excess = CharacterCount(text.toStdString()) - limit;
    if (excess <= 0)
        return text;
    int start = cursor;
    for (; excess > 0 && start > 0; --excess)
        start -= start > 1 && text[start - 1].isLowSurrogate() && text[start - 2].isHighSurrogate() ? 2 : 1;
    QString kept = text.left(start) + text.mid(cursor);
    cursor = start;
    return excess > 0 ? Leading(kept, limit) : kept;
}

} // namespace

AlarmEditor::AlarmEditor(AlarmTable& table, AlarmListView& rows, const Clock& clock, MessageBoxes& boxes,
                         QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::AlarmEditor>()), m_boxes(boxes), m_table(table), m_rows(rows),
      m_clock(clock)
{
    ui->setupUi(this);
    MakeFixedDialog(this);
    titleEdit = ui->titleEdit;
    messageEdit = ui->messageEdit;
    dateEdit = ui->dateEdit;
    timeEdit = ui->timeEdit;
    soundCheck = ui->soundCheck;
    timeEdit->setFont(FormFont(13, true));

    periodicityGroup = new QButtonGroup(this);
    periodicityGroup->setObjectName(QStringLiteral("del_ch"));
    periodicityGroup->addButton(ui->daily, 0);
    periodicityGroup->addButton(ui->weekly, 1);
    periodicityGroup->addButton(ui->deleteAfter, 2);
    // A fourth choice below the three, all closer together to make room for it.
    customRadio =
        new QRadioButton(QCoreApplication::translate("AlarmEditor", "Custom\u2026"), ui->periodicityBox);
    customRadio->setObjectName(QStringLiteral("custom"));
    customRadio->setAccessibleName(QCoreApplication::translate("AlarmEditor", "Custom\u2026"));
    customRadio->setAccessibleDescription(QCoreApplication::translate(
        "AlarmEditor", "Opens a dialog that sets the repeat: every so many days, weeks, months or years"));
    periodicityGroup->addButton(customRadio, kCustom);
    int y = 20;
    for (QAbstractButton* b : periodicityGroup->buttons()) {
        b->setGeometry(8, y, 170, 20);
        y += 22;
    }
    // The chosen rule's words beside "Custom…"; placed once the captions have their widths.
    m_ruleWords = new QLabel(ui->periodicityBox);
    m_ruleWords->setObjectName(QStringLiteral("customWords"));
    m_ruleWords->setTextFormat(Qt::PlainText);
    customDialog = new RepeatRuleDialog(m_table.Formats(), this);
    connect(customRadio, &QRadioButton::clicked, this, GuardedSlot(m_boxes, [this] { CustomClicked(); }));
    connect(periodicityGroup, &QButtonGroup::idClicked, this, [this](int id) {
        if (id != kCustom)
            m_lastIndex = id;
    });
    connect(periodicityGroup, &QButtonGroup::idToggled, this, [this] { ShowRuleWords(); });
    // Enter on a choice saves, as in the fields; some platform themes make it press the button
    // instead, which on "Custom…" opened the rule dialog again.
    for (QAbstractButton* b : periodicityGroup->buttons())
        b->installEventFilter(this);
    soundCheck->installEventFilter(this);
    SetPeriodicityIndex(0);
    // What "Custom…" does, after the note on the three first choices.
    ui->periodicityHelp->setText(
        ui->periodicityHelp->text() + QLatin1Char(' ') +
        QCoreApplication::translate(
            "AlarmEditor", "If you choose \"Custom\u2026\", a dialog sets the repeat: every so many days, "
                           "weeks, months or years, on which days, and until when."));

    dateEdit->setDisplayFormat(PickerFormat(m_table.Formats().shortDate, QStringLiteral("yyyy-MM-dd")));
    timeEdit->setDisplayFormat(PickerFormat(m_table.Formats().longTime, QStringLiteral("HH:mm:ss")));
    dateEdit->setMinimumDate(QDate(1900, 1, 1));
    messageEdit->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);

    FitCaptions(this);
    PlaceRuleWords();
    m_foldedSize = size();

    // "More options" in the free corner left of OK, so that folded nothing else moves; after Cancel
    // in the tab order.
    moreOptionsButton = new QToolButton(this);
    moreOptionsButton->setObjectName(QStringLiteral("moreOptionsButton"));
    moreOptionsButton->setText(QCoreApplication::translate("AlarmEditor", "More options"));
    moreOptionsButton->setAccessibleName(moreOptionsButton->text());
    moreOptionsButton->setCheckable(true);
    moreOptionsButton->setAccessibleDescription(QCoreApplication::translate(
        "AlarmEditor",
        "The alarm's own sound file, volume, fade-in, ring limit, snooze length and time zone"));
    // Text only: a longer language needs all of the corner; pressed in while unfolded.
    moreOptionsButton->setToolButtonStyle(Qt::ToolButtonTextOnly);
    moreOptionsButton->setGeometry(8, ui->okButton->y(), ui->okButton->x() - 16, ui->okButton->height());
    setTabOrder(ui->cancelButton, moreOptionsButton);
    moreOptions = new AlarmOptionsSection(this);
    moreOptions->hide();
    setTabOrder(moreOptionsButton, moreOptions->soundCustomize);
    connect(moreOptionsButton, &QToolButton::toggled, this, [this](bool on) { ShowMoreOptions(on); });
    connect(moreOptions->testButton, &QPushButton::clicked, this,
            GuardedSlot(m_boxes, [this] { TestSoundClicked(); }));
    m_testEnd = new QTimer(this);
    m_testEnd->setSingleShot(true);
    m_testEnd->setInterval(std::chrono::seconds(kTestSeconds));
    connect(titleEdit, &QLineEdit::textChanged, this, [this] { LimitTitle(); });
    connect(messageEdit, &QPlainTextEdit::textChanged, this, [this] { LimitMessage(); });
    connect(ui->okButton, &QPushButton::clicked, this, GuardedSlot(m_boxes, [this] { OkClicked(); }));
    connect(ui->cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

AlarmEditor::~AlarmEditor() = default;

void AlarmEditor::TestSoundOn(SoundPlayer* player, const Preferences& preferences,
                              std::function<bool()> alarmOnScreen)
{
    m_player = player;
    m_preferences = &preferences;
    m_alarmOnScreen = std::move(alarmOnScreen);
}

void AlarmEditor::ShowMoreOptions(bool shown)
{
    if (moreOptionsButton->isChecked() != shown)
        moreOptionsButton->setChecked(shown); // comes back here through toggled
    // The caption says what a click does: the pressed look alone is hard to see in some themes.
    moreOptionsButton->setText(shown ? QCoreApplication::translate("AlarmEditor", "Fewer options")
                                     : QCoreApplication::translate("AlarmEditor", "More options"));
    moreOptionsButton->setAccessibleName(moreOptionsButton->text());
    if (!shown) {
        moreOptions->hide();
        setFixedSize(m_foldedSize);
        return;
    }
    const int height = moreOptions->sizeHint().height();
    moreOptions->setGeometry(0, m_foldedSize.height(), m_foldedSize.width(), height);
    moreOptions->show();
    setFixedSize(m_foldedSize.width(), m_foldedSize.height() + height);
}

void AlarmEditor::TestSoundClicked()
{
    if (!m_player)
        return;
    QLabel* result = moreOptions->testResult;
    if (m_alarmOnScreen && m_alarmOnScreen()) {
        result->setText(QCoreApplication::translate("CustomizeDialog", "Not while an alarm is on screen."));
        return;
    }
    result->clear();
    // The alarm's own sound, volume and fade-in; the test's length instead of its ring limit.
    AlarmOptions options = moreOptions->Edited();
    options.ringLimitMinutes.reset();
    const SoundChoice customize = m_preferences ? TrialSoundChoice(*m_preferences, kTestSeconds)
                                                : SoundChoice{{}, 100, 0, kTestSeconds};
    m_player->Choose(AlarmSoundChoice(customize, options), [result](const SoundReport& report) {
        const QString text = SoundTroubleWords(report);
        LogMessageLine(text);
        // A fallback and then nothing at all: both are said.
        result->setText(result->text().isEmpty() ? text : result->text() + QLatin1Char('\n') + text);
    });
    m_player->Play();
    m_testEnd->start();
}

int AlarmEditor::PeriodicityIndex() const
{
    return periodicityGroup->checkedId();
}

void AlarmEditor::SetPeriodicityIndex(int index)
{
    if (index >= 0 && index <= kCustom) {
        periodicityGroup->button(index)->setChecked(true);
        if (index != kCustom)
            m_lastIndex = index;
        return;
    }
    periodicityGroup->setExclusive(false);
    for (QAbstractButton* b : periodicityGroup->buttons())
        b->setChecked(false);
    periodicityGroup->setExclusive(true);
}

bool AlarmEditor::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            if (event->type() == QEvent::KeyPress)
                ui->okButton->click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void AlarmEditor::PlaceRuleWords()
{
    // From just after the caption of "Custom…" to the group's right edge.
    const int captionEnd = customRadio->x() + customRadio->sizeHint().width();
    customRadio->resize(customRadio->sizeHint().width(), customRadio->height());
    const int right = ui->periodicityBox->contentsRect().right() - 4;
    m_ruleWords->setGeometry(captionEnd + 2, customRadio->y(), std::max(0, right - captionEnd - 2),
                             customRadio->height());
}

void AlarmEditor::ShowRuleWords()
{
    if (PeriodicityIndex() != kCustom || customRule == RepeatRule{}) {
        m_ruleWords->clear();
        m_ruleWords->setToolTip({});
        return;
    }
    RepeatDescription description = DescribeRule(customRule);
    description.enabled = m_customEnabled;
    const QString words = RepeatWords(description);
    m_ruleWords->setText(m_ruleWords->fontMetrics().elidedText(words, Qt::ElideRight, m_ruleWords->width()));
    m_ruleWords->setToolTip(words);
}

void AlarmEditor::LimitTitle()
{
    const QString text = titleEdit->text();
    int cursor = titleEdit->cursorPosition();
    const QString kept = WithinLimit(text, cursor, kTitleLimit);
    if (kept.size() == text.size())
        return;
    titleEdit->setText(kept);
    titleEdit->setCursorPosition(cursor);
}

void AlarmEditor::CustomClicked()
{
    const WallSecond start =
        MakeWallSecond(DayOfDate(dateEdit->date()), QTime(0, 0).secsTo(timeEdit->time()));
    RepeatRule rule = customRule;
    if (rule == RepeatRule{}) {
        // First offered as weekly on the chosen day.
        rule.frequency = Frequency::Weekly;
        rule.weekdays = {dateEdit->date().dayOfWeek() - 1};
    }
    customDialog->SetRule(rule, start);
    if (customDialog->exec() == QDialog::Accepted) {
        customRule = customDialog->Rule();
        customRadio->setToolTip(RepeatRuleWords(customRule, start));
        ShowRuleWords();
        return;
    }
    if (customRule == RepeatRule{})
        SetPeriodicityIndex(m_lastIndex);
}

void AlarmEditor::LimitMessage()
{
    const QString text = messageEdit->toPlainText();
    QTextCursor cursor = messageEdit->textCursor();
    const int end = cursor.position();
    int start = end;
    const QString kept = WithinLimit(text, start, kMessageLimit);
    if (kept.size() == text.size())
        return;
    if (text.size() - kept.size() != end - start) {
        messageEdit->setPlainText(kept);
        return;
    }
    // Only the dropped characters go, so the rest of the document and its undo stay as they were.
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    messageEdit->setTextCursor(cursor);
}

void AlarmEditor::OpenForAdd()
{
    setWindowTitle(QCoreApplication::translate("AlarmEditor", "Add alarm"));
    const WallTime now = m_clock.Now();
    titleEdit->clear();
    dateEdit->setDate(DateOfDay(now.day));
    timeEdit->setTime(QTime(0, 0).addSecs(now.secondOfDay));
    messageEdit->clear();
    SetPeriodicityIndex(0);
    soundCheck->setChecked(false);
    m_target.reset();
    m_zone.clear();
    customRule = {};
    m_customEnabled = true;
    customRadio->setToolTip({});
    ShowRuleWords();
    m_storedOptions = {};
    moreOptions->Show({});
    m_shown.options = moreOptions->Edited();
    ShowMoreOptions(false);
}

void AlarmEditor::OpenForModify(std::uint64_t id)
{
    setWindowTitle(QCoreApplication::translate("AlarmEditor", "Modify alarm"));
    const int r = m_table.IndexOfId(id); // a removed alarm's -1 raises at the first field
    m_target = id;
    // A hand-made file may hold megabytes in a field; the editor shows what its limits allow.
    const std::string_view shownTitle = DisplayPrefix(m_table.Field(r, AlarmTable::Title));
    titleEdit->setText(Leading(
        QString::fromUtf8(shownTitle.data(), static_cast<qsizetype>(shownTitle.size())), kTitleLimit));
    messageEdit->setPlainText(
        Leading(QString::fromStdString(DisplayMessage(DisplayPrefix(m_table.Field(r, AlarmTable::Message)))),
                kMessageLimit));
    m_zone = AlarmZone(m_table, r);
    const WallSecond shown = ZoneWallOfLocal(
        MakeWallSecond(ReadDateOrTimeText(m_table.Field(r, AlarmTable::Date), m_table.Formats()).day,
                       ReadDateOrTimeText(m_table.Field(r, AlarmTable::Time), m_table.Formats()).secondOfDay),
        m_zone);
    dateEdit->setDate(DateOfDay(DayOf(shown)));
    timeEdit->setTime(QTime(0, 0).addSecs(SecondOfDay(shown)));
    const std::string& line = m_table.Field(r, AlarmTable::Periodicity);
    const StoredRepeat stored = ReadStoredRepeat(line);
    customRule = {};
    m_customEnabled = true;
    customRadio->setToolTip({});
    if (const auto periodicity = ExactPeriodicity(line)) {
        SetPeriodicityIndex(static_cast<int>(*periodicity));
    } else if (const auto code = ExactPeriodicity(WithLaterPass(line, false)); code && stored.laterPass) {
        SetPeriodicityIndex(static_cast<int>(*code)); // a code for the second pass of a repeated hour
    } else if (stored.kind == StoredRepeat::Kind::Rule) {
        customRule = stored.rule;
        customRule.timeOfDay.reset(); // the editor's time is the time of day
        m_customEnabled = stored.enabled;
        customRadio->setToolTip(RepeatRuleWords(
            customRule, MakeWallSecond(DayOfDate(dateEdit->date()), QTime(0, 0).secsTo(timeEdit->time()))));
        SetPeriodicityIndex(kCustom);
    }
    ShowRuleWords();
    if (m_table.PlaysSound(r))
        soundCheck->setChecked(true);
    m_storedOptions = AlarmOptionsAt(m_table, r);
    moreOptions->Show(m_storedOptions);
    m_shown = {titleEdit->text(),       messageEdit->toPlainText(), dateEdit->date(),
               timeEdit->time(),        PeriodicityIndex(),         customRule,
               soundCheck->isChecked(), moreOptions->Edited()};
    // An alarm with options of its own shows them.
    ShowMoreOptions(!m_storedOptions.Empty());
}

void AlarmEditor::OkClicked()
{
    AlarmInput input;
    input.title = titleEdit->text().toStdString();
    input.message = messageEdit->toPlainText().toStdString();
    input.day = DayOfDate(dateEdit->date());
    input.secondOfDay = QTime(0, 0).secsTo(timeEdit->time());
    if (const int index = PeriodicityIndex(); index >= 0 && index < kCustom)
        input.periodicity = static_cast<Periodicity>(index);
    input.sound = soundCheck->isChecked();
    // The date and time shown are on the clock of the zone the section names: the alarm's own when
    // the picker was left alone, else the one chosen now.
    const AlarmOptions edited = moreOptions->Edited();
    const std::string zone =
        edited.timeZone == m_shown.options.timeZone ? m_zone : edited.timeZone.value_or(std::string());
    if (PeriodicityIndex() == kCustom) {
        // The alarm goes to the rule's first occurrence at or after the moment chosen, or after now
        // when that has passed.
        input.repeatLine = StoredRepeatLine(customRule, m_customEnabled);
        if (const auto start =
                FirstStoredOccurrenceAhead(customRule, MakeWallSecond(input.day, input.secondOfDay),
                                           ZoneWallOfLocal(m_clock.Now().Second(), zone), m_customEnabled)) {
            const StoredOccurrence& first = start->first;
            if (start->passed) {
                // Shown before it is stored: the next OK stores the date the editor chose.
                dateEdit->setDate(DateOfDay(DayOf(first.moment)));
                timeEdit->setTime(QTime(0, 0).addSecs(SecondOfDay(first.moment)));
                //: %1 and %2 are the date and time the editor moved the alarm to.
                m_boxes.ShowMessage(
                    QCoreApplication::translate("AlarmEditor", "That moment has passed: the rule's next time "
                                                               "is %1 %2. OK stores it.")
                        .arg(QString::fromStdString(DateText(DayOf(first.moment), m_table.Formats())),
                             QString::fromStdString(TimeText(SecondOfDay(first.moment), m_table.Formats()))),
                    QMessageBox::Information, this);
                return;
            }
            input.day = DayOf(first.moment);
            input.secondOfDay = SecondOfDay(first.moment);
            input.repeatLine = first.periodicityLine;
        }
    }
    // The editor's date and time are the alarm's zone's; the stored ones local time.
    const WallSecond local = LocalWallOfZone(MakeWallSecond(input.day, input.secondOfDay), zone);
    input.day = DayOf(local);
    input.secondOfDay = SecondOfDay(local);

    if (m_target) {
        AlarmInput::Unchanged& kept = input.unchanged;
        kept.title = titleEdit->text() == m_shown.title;
        kept.message = messageEdit->toPlainText() == m_shown.message;
        kept.repeat = PeriodicityIndex() == m_shown.periodicityIndex &&
                      (PeriodicityIndex() != kCustom || customRule == m_shown.customRule);
        // A changed rule may move the moment to its first occurrence.
        kept.moment = kept.repeat && dateEdit->date() == m_shown.date && timeEdit->time() == m_shown.time;
        kept.sound = soundCheck->isChecked() == m_shown.sound;
    }

    // Each option left as the section showed it keeps its stored value, even one the controls could
    // not show (a volume past 100 from a hand-made file).
    if (const std::optional<QString> refusal = moreOptions->Refusal(edited, m_shown.options)) {
        ShowMoreOptions(true);
        m_boxes.ShowWarning(*refusal, this);
        return;
    }
    AlarmOptions options = edited;
    const AlarmOptions& shown = m_shown.options;
    const auto keep = [](auto& now, const auto& wasShown, const auto& stored) {
        if (now == wasShown)
            now = stored;
    };
    keep(options.soundFile, shown.soundFile, m_storedOptions.soundFile);
    keep(options.volumePercent, shown.volumePercent, m_storedOptions.volumePercent);
    keep(options.fadeInSeconds, shown.fadeInSeconds, m_storedOptions.fadeInSeconds);
    keep(options.ringLimitMinutes, shown.ringLimitMinutes, m_storedOptions.ringLimitMinutes);
    keep(options.snoozeMinutes, shown.snoozeMinutes, m_storedOptions.snoozeMinutes);
    keep(options.timeZone, shown.timeZone, m_storedOptions.timeZone);

    bool changing = false;
    const auto beforeChange = [&] {
        changing = true;
        if (m_beforeChange)
            m_beforeChange();
    };
    const EditResult result = StoreAlarmInput(m_table, input, m_target, m_clock.Now().Moment(), beforeChange);
    if ((result.outcome == EditOutcome::Added || result.outcome == EditOutcome::Replaced) &&
        AlarmOptionsAt(m_table, result.index) != options) {
        // Only the options changed: the table changes now, and is told so first.
        if (!changing)
            beforeChange();
        SetAlarmOptions(m_table, result.index, options);
        // Decoded ahead, as Customize's file is, so that its first ring starts as quickly.
        if (m_player && options.soundFile)
            m_player->Prepare(*options.soundFile);
    }
    switch (result.outcome) {
    case EditOutcome::Passed:
    case EditOutcome::NoTitle:
    case EditOutcome::NoMessage:
    case EditOutcome::NulCharacter:
    case EditOutcome::LineBreakInTitle:
    case EditOutcome::ControlCharacter:
    case EditOutcome::TitleTooLong:
    case EditOutcome::MessageTooLong:
        m_boxes.ShowWarning(RefusalWords(result.outcome), this);
        return;
    case EditOutcome::Replaced:
        m_rows.SelectRow(result.index);
        break;
    case EditOutcome::Added:
        break;
    }
    titleEdit->clear();
    messageEdit->clear();
    accept();
}

void AlarmEditor::Closed()
{
    SetPeriodicityIndex(-1);
    soundCheck->setChecked(false);
    // A test still playing ends with the editor; an alarm's sound is not the test's to stop.
    if (m_testEnd->isActive() && m_player && !(m_alarmOnScreen && m_alarmOnScreen()))
        m_player->Stop();
    m_testEnd->stop();
}

void AlarmEditor::showEvent(QShowEvent* event)
{
    PlaceOverParentOnce(this, m_placed);
    QDialog::showEvent(event);
    // Each opening starts in the title, wherever the last one left the focus.
    titleEdit->setFocus(Qt::OtherFocusReason);
}

void AlarmEditor::done(int result)
{
    Closed();
    QDialog::done(result);
}

} // namespace belvarin
