#include "ui/AlarmEditor.h"

#include "alarms/AlarmEdit.h"
#include "alarms/AlarmTable.h"
#include "alarms/MessageText.h"
#include "alarms/RepeatRule.h"
#include "alarms/TextFormats.h"
#include "timekeeping/Clock.h"
#include "ui/AlarmListView.h"
#include "ui/DisplayFormat.h"
#include "ui/Forms.h"
#include "ui/Guarded.h"
#include "ui/MessageBox.h"
#include "ui/RepeatRuleDialog.h"
#include "ui_AlarmEditor.h"

#include <QButtonGroup>
#include <QRadioButton>

namespace belvarin {

namespace {

const QDate kDayZero(1899, 12, 30);

int DayNumberOf(const QDate& d)
{
    return static_cast<int>(kDayZero.daysTo(d));
}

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

} // namespace

AlarmEditor::AlarmEditor(AlarmTable& table, AlarmListView& rows, const Clock& clock, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::AlarmEditor>()), m_table(table), m_rows(rows), m_clock(clock)
{
    ui->setupUi(this);
    MakeFixedDialog(this, 423, 311);
    titleEdit = ui->title;
    messageEdit = ui->msj_body;
    dateEdit = ui->data;
    timeEdit = ui->ora;
    soundCheck = ui->wave_ch;
    timeEdit->setFont(FormFont(13, true));

    periodicityGroup = new QButtonGroup(this);
    periodicityGroup->setObjectName(QStringLiteral("del_ch"));
    periodicityGroup->addButton(ui->daily, 0);
    periodicityGroup->addButton(ui->weekly, 1);
    periodicityGroup->addButton(ui->deleteAfter, 2);
    // A fourth choice below the three, all closer together to make room for it.
    customRadio = new QRadioButton(QStringLiteral("Custom\u2026"), ui->del_ch);
    customRadio->setObjectName(QStringLiteral("custom"));
    periodicityGroup->addButton(customRadio, kCustom);
    int y = 20;
    for (QAbstractButton* b : periodicityGroup->buttons()) {
        b->setGeometry(8, y, 170, 20);
        y += 22;
    }
    customDialog = new RepeatRuleDialog(this);
    connect(customRadio, &QRadioButton::clicked, this, GuardedSlot([this] { CustomClicked(); }));
    connect(periodicityGroup, &QButtonGroup::idClicked, this, [this](int id) {
        if (id != kCustom)
            m_lastIndex = id;
    });
    SetPeriodicityIndex(0);

    dateEdit->setDisplayFormat(PickerFormat(UserFormats().shortDate, QStringLiteral("yyyy-MM-dd")));
    timeEdit->setDisplayFormat(PickerFormat(UserFormats().longTime, QStringLiteral("HH:mm:ss")));
    dateEdit->setMinimumDate(QDate(1900, 1, 1));
    messageEdit->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);

    FitCaptions(this);
    connect(messageEdit, &QPlainTextEdit::textChanged, this, [this] { LimitMessage(); });
    connect(ui->glBitBtn1, &QPushButton::clicked, this, GuardedSlot([this] { OkClicked(); }));
}

AlarmEditor::~AlarmEditor() = default;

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

void AlarmEditor::CustomClicked()
{
    const WallSecond start =
        MakeWallSecond(DayNumberOf(dateEdit->date()), QTime(0, 0).secsTo(timeEdit->time()));
    RepeatRule rule = customRule;
    if (rule == RepeatRule{}) {
        // First offered as weekly on the chosen day.
        rule.frequency = Frequency::Weekly;
        rule.weekdays = {dateEdit->date().dayOfWeek() - 1};
    }
    customDialog->SetRule(rule, start);
    if (customDialog->exec() == QDialog::Accepted) {
        customRule = customDialog->Rule();
        customRadio->setToolTip(QString::fromStdString(RepeatLabel(customRule)));
        return;
    }
    if (customRule == RepeatRule{})
        SetPeriodicityIndex(m_lastIndex);
}

void AlarmEditor::LimitMessage()
{
    // Typing or pasting past the limit drops what was just put in, before the cursor.
    const QString text = messageEdit->toPlainText();
    if (text.size() <= kMessageLimit)
        return;
    QTextCursor cursor = messageEdit->textCursor();
    const int excess = static_cast<int>(text.size()) - kMessageLimit;
    const int end = cursor.position();
    const int start = std::max(0, end - excess);
    cursor.setPosition(start);
    cursor.setPosition(start + excess, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    messageEdit->setTextCursor(cursor);
}

void AlarmEditor::PrepareModify(const AlarmTable& table, int r)
{
    m_target = table.IdAt(r);
    // A hand-made file may hold megabytes in a field; the editor keeps 30 and 230 characters anyway.
    const std::string_view shownTitle = DisplayPrefix(table.Field(r, AlarmTable::Title));
    titleEdit->setText(QString::fromUtf8(shownTitle.data(), static_cast<qsizetype>(shownTitle.size())));
    messageEdit->setPlainText(
        QString::fromStdString(DisplayMessage(DisplayPrefix(table.Field(r, AlarmTable::Message)))));
    const CalendarValue date = StrToDateTime(table.Field(r, AlarmTable::Date));
    dateEdit->setDate(kDayZero.addDays(static_cast<qint64>(date)));
    const CalendarValue time = StrToDateTime(table.Field(r, AlarmTable::Time));
    timeEdit->setTime(QTime(0, 0).addSecs(SecondOfDayFromFraction(time)));
    const std::string& line = table.Field(r, AlarmTable::Periodicity);
    const StoredRepeat stored = ReadStoredRepeat(line);
    if (const auto periodicity = ExactPeriodicity(line)) {
        SetPeriodicityIndex(static_cast<int>(*periodicity));
    } else if (stored.kind == StoredRepeat::Kind::Rule) {
        customRule = stored.rule;
        customRule.timeOfDay.reset(); // the editor's time is the time of day
        m_customEnabled = stored.enabled;
        customRadio->setToolTip(QString::fromStdString(RepeatLabel(customRule)));
        SetPeriodicityIndex(kCustom);
    }
    if (table.Field(r, AlarmTable::Sound) == "1")
        soundCheck->setChecked(true);
}

void AlarmEditor::Activated()
{
    EditMode = 0;
    if (titleEdit->text().isEmpty()) {
        const WallTime now = m_clock.Now();
        dateEdit->setDate(kDayZero.addDays(now.day));
        timeEdit->setTime(QTime(0, 0).addSecs(now.secondOfDay));
        messageEdit->clear();
        SetPeriodicityIndex(0);
        soundCheck->setChecked(false);
        m_target.reset();
        customRule = {};
        m_customEnabled = true;
        customRadio->setToolTip({});
    } else {
        EditMode = 1;
    }
}

void AlarmEditor::OkClicked()
{
    AlarmInput input;
    input.title = titleEdit->text().toStdString();
    input.message = messageEdit->toPlainText().toStdString();
    input.day = DayNumberOf(dateEdit->date());
    input.secondOfDay = QTime(0, 0).secsTo(timeEdit->time());
    if (const int index = PeriodicityIndex(); index >= 0 && index < kCustom)
        input.periodicity = static_cast<Periodicity>(index);
    input.sound = soundCheck->isChecked();
    if (PeriodicityIndex() == kCustom) {
        // The alarm goes to the rule's first occurrence at or after the moment chosen.
        const WallSecond chosen = MakeWallSecond(input.day, input.secondOfDay);
        if (const auto first = NextOccurrence(customRule, chosen, chosen - 1)) {
            input.day = DayOf(*first);
            input.secondOfDay = SecondOfDay(*first);
        }
        input.repeatLine = StoredRepeatLine(customRule, m_customEnabled);
    }

    const std::optional<std::uint64_t> target = EditMode == 1 ? m_target : std::nullopt;
    const EditResult result = StoreAlarmInput(m_table, input, target, m_clock.Now().Second(), m_beforeChange);
    switch (result.outcome) {
    case EditOutcome::Passed:
    case EditOutcome::NoTitle:
    case EditOutcome::NoMessage:
        ShowWarning(QString::fromStdString(RefusalText(result.outcome)), this);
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
}

void AlarmEditor::showEvent(QShowEvent* event)
{
    PlaceOverParentOnce(this, m_placed);
    QDialog::showEvent(event);
    // Mode and defaults are settled once per opening, not again when the focus comes back.
    Activated();
}

void AlarmEditor::done(int result)
{
    Closed();
    QDialog::done(result);
}

} // namespace belvarin
