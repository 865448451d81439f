#include "ui/RepeatRuleDialog.h"

#include "alarms/repeats/RuleOccurrences.h"
#include "alarms/time/TextFormats.h"
#include "ui/DayDate.h"
#include "ui/DisplayFormat.h"
#include "ui/RepeatWords.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <QToolButton>
#include <QVBoxLayout>

namespace belvarin {

namespace {

// The day buttons' short names; the long ones are their tooltips and the weekday combo's items.
const char* const kDayNames[7] = {
    //: Weekday abbreviation on a narrow toggle button (Monday).
    QT_TRANSLATE_NOOP("RepeatRuleDialog", "Mon"),
    //: Weekday abbreviation on a narrow toggle button (Tuesday).
    QT_TRANSLATE_NOOP("RepeatRuleDialog", "Tue"),
    //: Weekday abbreviation on a narrow toggle button (Wednesday).
    QT_TRANSLATE_NOOP("RepeatRuleDialog", "Wed"),
    //: Weekday abbreviation on a narrow toggle button (Thursday).
    QT_TRANSLATE_NOOP("RepeatRuleDialog", "Thu"),
    //: Weekday abbreviation on a narrow toggle button (Friday).
    QT_TRANSLATE_NOOP("RepeatRuleDialog", "Fri"),
    //: Weekday abbreviation on a narrow toggle button (Saturday).
    QT_TRANSLATE_NOOP("RepeatRuleDialog", "Sat"),
    //: Weekday abbreviation on a narrow toggle button (Sunday).
    QT_TRANSLATE_NOOP("RepeatRuleDialog", "Sun")};
const char* const kLongDayNames[7] = {
    QT_TRANSLATE_NOOP("RepeatRuleDialog", "Monday"),    QT_TRANSLATE_NOOP("RepeatRuleDialog", "Tuesday"),
    QT_TRANSLATE_NOOP("RepeatRuleDialog", "Wednesday"), QT_TRANSLATE_NOOP("RepeatRuleDialog", "Thursday"),
    QT_TRANSLATE_NOOP("RepeatRuleDialog", "Friday"),    QT_TRANSLATE_NOOP("RepeatRuleDialog", "Saturday"),
    QT_TRANSLATE_NOOP("RepeatRuleDialog", "Sunday")};
// The ordinal combo's items and the BYDAY numbers they stand for.
//: Monthly repeat, "On the [first] [Monday]".
const std::pair<const char*, int> kOrdinals[] = {
    {QT_TRANSLATE_NOOP("RepeatRuleDialog", "first"), 1}, {QT_TRANSLATE_NOOP("RepeatRuleDialog", "second"), 2},
    {QT_TRANSLATE_NOOP("RepeatRuleDialog", "third"), 3}, {QT_TRANSLATE_NOOP("RepeatRuleDialog", "fourth"), 4},
    {QT_TRANSLATE_NOOP("RepeatRuleDialog", "fifth"), 5}, {QT_TRANSLATE_NOOP("RepeatRuleDialog", "last"), -1}};

// A weekday toggle that, once chosen, is drawn in the palette's highlight: the styles draw a checked
// tool button only a shade darker, which a dark palette makes all but invisible.
class DayToggle : public QToolButton
{
public:
    using QToolButton::QToolButton;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QStylePainter painter(this);
        QStyleOptionToolButton option;
        initStyleOption(&option);
        if (isChecked()) {
            const QColor highlight = option.palette.color(QPalette::Highlight);
            // Button for Fusion's panel, Light and Window under the Windows style's dither.
            for (QPalette::ColorRole role :
                 {QPalette::Button, QPalette::Light, QPalette::Midlight, QPalette::Window})
                option.palette.setColor(role, highlight);
            option.palette.setColor(QPalette::ButtonText, option.palette.color(QPalette::HighlightedText));
        }
        painter.drawComplexControl(QStyle::CC_ToolButton, option);
    }
};

} // namespace

RepeatRuleDialog::RepeatRuleDialog(const TextFormats& formats, QWidget* parent)
    : QDialog(parent), m_formats(formats)
{
    setObjectName(QStringLiteral("RepeatRuleDialog"));
    setWindowTitle(QCoreApplication::translate("RepeatRuleDialog", "Custom repeat"));
    if (parent)
        setFont(parent->font()); // as the editor that opens it
    auto* layout = new QVBoxLayout(this);

    auto* everyRow = new QHBoxLayout;
    auto* everyLabel = new QLabel(QCoreApplication::translate("RepeatRuleDialog", "Repeat every"), this);
    everyRow->addWidget(everyLabel);
    intervalSpin = new QSpinBox(this);
    intervalSpin->setObjectName(QStringLiteral("intervalSpin"));
    intervalSpin->setAccessibleName(everyLabel->text());
    everyLabel->setBuddy(intervalSpin);
    intervalSpin->setRange(1, 999);
    everyRow->addWidget(intervalSpin);
    unitCombo = new QComboBox(this);
    unitCombo->setObjectName(QStringLiteral("unitCombo"));
    unitCombo->setAccessibleName(QCoreApplication::translate("RepeatRuleDialog", "Repeat unit"));
    unitCombo->setAccessibleDescription(QCoreApplication::translate(
        "RepeatRuleDialog", "Whether the repeat counts days, weeks, months or years"));
    unitCombo->addItems({QCoreApplication::translate("RepeatRuleDialog", "days"),
                         QCoreApplication::translate("RepeatRuleDialog", "weeks"),
                         QCoreApplication::translate("RepeatRuleDialog", "months"),
                         QCoreApplication::translate("RepeatRuleDialog", "years")});
    everyRow->addWidget(unitCombo);
    everyRow->addStretch();
    layout->addLayout(everyRow);

    // Weekdays: seven toggles and two quick choices.
    m_weekRow = new QWidget(this);
    auto* weekLayout = new QHBoxLayout(m_weekRow);
    weekLayout->setContentsMargins(0, 0, 0, 0);
    weekLayout->setSpacing(2);
    for (int d = 0; d < 7; ++d) {
        auto* b = new DayToggle(m_weekRow);
        b->setObjectName(QStringLiteral("day%1").arg(d));
        b->setText(QCoreApplication::translate("RepeatRuleDialog", kDayNames[d]));
        b->setToolTip(QCoreApplication::translate("RepeatRuleDialog", kLongDayNames[d]));
        b->setAccessibleName(b->toolTip());
        b->setAccessibleDescription(QCoreApplication::translate(
            "RepeatRuleDialog", "Pressed: the alarm rings on this day of the week"));
        b->setCheckable(true);
        weekLayout->addWidget(b);
        dayButtons[static_cast<std::size_t>(d)] = b;
        connect(b, &QToolButton::toggled, this, [this] { Update(); });
    }
    weekLayout->addSpacing(8);
    weekdaysButton = new QToolButton(m_weekRow);
    weekdaysButton->setObjectName(QStringLiteral("weekdaysButton"));
    weekdaysButton->setText(QCoreApplication::translate("RepeatRuleDialog", "Weekdays"));
    weekdaysButton->setAccessibleName(weekdaysButton->text());
    weekdaysButton->setAccessibleDescription(
        QCoreApplication::translate("RepeatRuleDialog", "Chooses Monday to Friday"));
    weekendsButton = new QToolButton(m_weekRow);
    weekendsButton->setObjectName(QStringLiteral("weekendsButton"));
    weekendsButton->setText(QCoreApplication::translate("RepeatRuleDialog", "Weekends"));
    weekendsButton->setAccessibleName(weekendsButton->text());
    weekendsButton->setAccessibleDescription(
        QCoreApplication::translate("RepeatRuleDialog", "Chooses Saturday and Sunday"));
    weekLayout->addWidget(weekdaysButton);
    weekLayout->addWidget(weekendsButton);
    weekLayout->addStretch();
    const auto chooseDays = [this](int first, int last) {
        for (int d = 0; d < 7; ++d)
            dayButtons[static_cast<std::size_t>(d)]->setChecked(d >= first && d <= last);
    };
    connect(weekdaysButton, &QToolButton::clicked, this, [chooseDays] { chooseDays(0, 4); });
    connect(weekendsButton, &QToolButton::clicked, this, [chooseDays] { chooseDays(5, 6); });
    layout->addWidget(m_weekRow);

    // The day of the month.
    m_monthBox = new QGroupBox(QCoreApplication::translate("RepeatRuleDialog", "Each month"), this);
    auto* monthLayout = new QGridLayout(m_monthBox);
    onDayRadio = new QRadioButton(QCoreApplication::translate("RepeatRuleDialog", "On day"), m_monthBox);
    onDayRadio->setObjectName(QStringLiteral("onDayRadio"));
    onDayRadio->setAccessibleName(QCoreApplication::translate("RepeatRuleDialog", "On a day of the month"));
    monthDaySpin = new QSpinBox(m_monthBox);
    monthDaySpin->setObjectName(QStringLiteral("monthDaySpin"));
    monthDaySpin->setRange(1, 31);
    monthDaySpin->setAccessibleName(QCoreApplication::translate("RepeatRuleDialog", "Day of the month"));
    lastDayRadio = new QRadioButton(
        QCoreApplication::translate("RepeatRuleDialog", "On the last day of the month"), m_monthBox);
    lastDayRadio->setObjectName(QStringLiteral("lastDayRadio"));
    lastDayRadio->setAccessibleName(lastDayRadio->text());
    onWeekdayRadio = new QRadioButton(QCoreApplication::translate("RepeatRuleDialog", "On the"), m_monthBox);
    onWeekdayRadio->setObjectName(QStringLiteral("onWeekdayRadio"));
    onWeekdayRadio->setAccessibleName(
        QCoreApplication::translate("RepeatRuleDialog", "On a weekday of the month"));
    ordinalCombo = new QComboBox(m_monthBox);
    ordinalCombo->setObjectName(QStringLiteral("ordinalCombo"));
    ordinalCombo->setAccessibleName(
        QCoreApplication::translate("RepeatRuleDialog", "Which weekday of the month"));
    ordinalCombo->setAccessibleDescription(QCoreApplication::translate(
        "RepeatRuleDialog", "The first, second, third, fourth, fifth or last one"));
    for (const auto& [word, n] : kOrdinals)
        ordinalCombo->addItem(QCoreApplication::translate("RepeatRuleDialog", word), n);
    weekdayCombo = new QComboBox(m_monthBox);
    weekdayCombo->setObjectName(QStringLiteral("weekdayCombo"));
    weekdayCombo->setAccessibleName(QCoreApplication::translate("RepeatRuleDialog", "Weekday"));
    weekdayCombo->setAccessibleDescription(
        QCoreApplication::translate("RepeatRuleDialog", "The day of the week it falls on"));
    for (const char* name : kLongDayNames)
        weekdayCombo->addItem(QCoreApplication::translate("RepeatRuleDialog", name));
    m_skipNote = new QLabel(
        QCoreApplication::translate("RepeatRuleDialog", "Months without this day are skipped."), m_monthBox);
    m_skipNote->setObjectName(QStringLiteral("skipNote"));
    monthLayout->addWidget(onDayRadio, 0, 0);
    monthLayout->addWidget(monthDaySpin, 0, 1);
    monthLayout->addWidget(m_skipNote, 0, 2, 1, 2);
    monthLayout->addWidget(lastDayRadio, 1, 0, 1, 4);
    monthLayout->addWidget(onWeekdayRadio, 2, 0);
    monthLayout->addWidget(ordinalCombo, 2, 1);
    monthLayout->addWidget(weekdayCombo, 2, 2);
    monthLayout->setColumnStretch(3, 1);
    auto* monthGroup = new QButtonGroup(this);
    monthGroup->addButton(onDayRadio);
    monthGroup->addButton(lastDayRadio);
    monthGroup->addButton(onWeekdayRadio);
    onDayRadio->setChecked(true);
    layout->addWidget(m_monthBox);

    // The end.
    auto* endBox = new QGroupBox(QCoreApplication::translate("RepeatRuleDialog", "Ends"), this);
    auto* endLayout = new QGridLayout(endBox);
    endsNeverRadio = new QRadioButton(QCoreApplication::translate("RepeatRuleDialog", "Never"), endBox);
    endsNeverRadio->setObjectName(QStringLiteral("endsNeverRadio"));
    endsNeverRadio->setAccessibleName(QCoreApplication::translate("RepeatRuleDialog", "Never ends"));
    endsOnRadio = new QRadioButton(QCoreApplication::translate("RepeatRuleDialog", "On"), endBox);
    endsOnRadio->setObjectName(QStringLiteral("endsOnRadio"));
    endsOnRadio->setAccessibleName(QCoreApplication::translate("RepeatRuleDialog", "Ends on a date"));
    untilEdit = new QDateEdit(endBox);
    untilEdit->setObjectName(QStringLiteral("untilEdit"));
    untilEdit->setCalendarPopup(true);
    untilEdit->setAccessibleName(QCoreApplication::translate("RepeatRuleDialog", "End date"));
    // The user's date format, with four digits of year as the editor shows it.
    QString dateFormat = QtDisplayFormat(m_formats.shortDate);
    if (dateFormat.isEmpty())
        dateFormat = QStringLiteral("yyyy-MM-dd");
    if (!dateFormat.contains(QStringLiteral("yyyy")))
        dateFormat.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
    untilEdit->setDisplayFormat(dateFormat);
    untilEdit->setMinimumDate(QDate(1900, 1, 1));
    endsAfterRadio = new QRadioButton(QCoreApplication::translate("RepeatRuleDialog", "After"), endBox);
    endsAfterRadio->setObjectName(QStringLiteral("endsAfterRadio"));
    endsAfterRadio->setAccessibleName(
        QCoreApplication::translate("RepeatRuleDialog", "Ends after a number of times"));
    countSpin = new QSpinBox(endBox);
    countSpin->setObjectName(QStringLiteral("countSpin"));
    countSpin->setRange(1, 9999);
    countSpin->setAccessibleName(QCoreApplication::translate("RepeatRuleDialog", "Number of times"));
    countSpin->setSuffix(QCoreApplication::translate("RepeatRuleDialog", " times"));
    // In one row, to keep the dialog low.
    endLayout->addWidget(endsNeverRadio, 0, 0);
    endLayout->addWidget(endsOnRadio, 0, 1);
    endLayout->addWidget(untilEdit, 0, 2);
    endLayout->addWidget(endsAfterRadio, 0, 3);
    endLayout->addWidget(countSpin, 0, 4);
    endLayout->setColumnStretch(5, 1);
    auto* endGroup = new QButtonGroup(this);
    endGroup->addButton(endsNeverRadio);
    endGroup->addButton(endsOnRadio);
    endGroup->addButton(endsAfterRadio);
    endsNeverRadio->setChecked(true);
    layout->addWidget(endBox);

    labelText = new QLabel(this);
    labelText->setObjectName(QStringLiteral("labelText"));
    labelText->setTextFormat(Qt::PlainText);
    nextText = new QLabel(this);
    nextText->setObjectName(QStringLiteral("nextText"));
    nextText->setTextFormat(Qt::PlainText);
    auto* shownRow = new QHBoxLayout;
    shownRow->addWidget(labelText, 1, Qt::AlignTop);
    shownRow->addWidget(nextText, 0, Qt::AlignTop);
    layout->addLayout(shownRow);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    for (QAbstractButton* b : buttons->buttons())
        b->setAccessibleName(b->text().remove(QLatin1Char('&')));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    for (QSpinBox* spin : {intervalSpin, monthDaySpin, countSpin})
        connect(spin, &QSpinBox::valueChanged, this, [this] { Update(); });
    for (QComboBox* combo : {unitCombo, ordinalCombo, weekdayCombo})
        connect(combo, &QComboBox::currentIndexChanged, this, [this] { Update(); });
    for (QRadioButton* radio :
         {onDayRadio, lastDayRadio, onWeekdayRadio, endsNeverRadio, endsOnRadio, endsAfterRadio})
        connect(radio, &QRadioButton::toggled, this, [this] { Update(); });
    connect(untilEdit, &QDateEdit::dateChanged, this, [this] { Update(); });
    // As wide as its widest form, so that it does not change width with the unit.
    setMinimumWidth(sizeHint().width());
    Update();
}

void RepeatRuleDialog::SetRule(const RepeatRule& rule, WallSecond start)
{
    m_start = start;
    const QDate startDate = DateOfDay(DayOf(start));
    const QSignalBlocker blockUnit(unitCombo);
    intervalSpin->setValue(rule.interval);
    unitCombo->setCurrentIndex(static_cast<int>(rule.frequency));
    for (int d = 0; d < 7; ++d) {
        const bool on = std::find(rule.weekdays.begin(), rule.weekdays.end(), d) != rule.weekdays.end();
        dayButtons[static_cast<std::size_t>(d)]->setChecked(on);
    }
    monthDaySpin->setValue(startDate.day());
    if (rule.monthDays == std::vector<int>{-1}) {
        lastDayRadio->setChecked(true);
    } else if (!rule.ordinalWeekdays.empty()) {
        onWeekdayRadio->setChecked(true);
        const auto [n, day] = rule.ordinalWeekdays.front();
        for (int i = 0; i < ordinalCombo->count(); ++i)
            if (ordinalCombo->itemData(i).toInt() == n)
                ordinalCombo->setCurrentIndex(i);
        weekdayCombo->setCurrentIndex(day);
    } else {
        onDayRadio->setChecked(true);
        if (!rule.monthDays.empty())
            monthDaySpin->setValue(rule.monthDays.front());
    }
    if (rule.ordinalWeekdays.empty()) {
        // Offered as the start's place in its month, as calendars do.
        ordinalCombo->setCurrentIndex(std::min(4, (startDate.day() - 1) / 7));
        weekdayCombo->setCurrentIndex(startDate.dayOfWeek() - 1);
    }
    untilEdit->setMinimumDate(startDate);
    m_givenEnd = {};
    m_givenEndShown = {};
    if (rule.until) {
        endsOnRadio->setChecked(true);
        m_givenEnd.until = rule.until;
        m_givenEnd.untilSecond = rule.untilSecond;
        m_givenEnd.untilUtc = rule.untilUtc;
        m_givenEndShown = DateOfDay(LastRingingDay(rule, start).value_or(*rule.until));
        untilEdit->setDate(m_givenEndShown);
    } else {
        endsNeverRadio->setChecked(true);
        untilEdit->setDate(startDate.addMonths(1));
    }
    countSpin->setValue(10);
    Update();
}

RepeatRule RepeatRuleDialog::Rule() const
{
    RepeatRule rule;
    rule.frequency = static_cast<Frequency>(std::max(0, unitCombo->currentIndex()));
    rule.interval = intervalSpin->value();
    const QDate startDate = DateOfDay(DayOf(m_start));
    switch (rule.frequency) {
    case Frequency::Daily:
        break;
    case Frequency::Weekly:
        for (int d = 0; d < 7; ++d)
            if (dayButtons[static_cast<std::size_t>(d)]->isChecked())
                rule.weekdays.push_back(d);
        // The start's weekday alone is what a plain weekly rule means.
        if (rule.weekdays == std::vector<int>{startDate.dayOfWeek() - 1})
            rule.weekdays.clear();
        break;
    case Frequency::Monthly:
        if (lastDayRadio->isChecked())
            rule.monthDays = {-1};
        else if (onWeekdayRadio->isChecked())
            rule.ordinalWeekdays = {{ordinalCombo->currentData().toInt(), weekdayCombo->currentIndex()}};
        else
            rule.monthDays = {monthDaySpin->value()};
        break;
    case Frequency::Yearly:
        rule.months = {startDate.month()};
        rule.monthDays = {startDate.day()};
        break;
    }
    if (endsOnRadio->isChecked()) {
        if (m_givenEnd.until && untilEdit->date() == m_givenEndShown) {
            rule.until = m_givenEnd.until;
            rule.untilSecond = m_givenEnd.untilSecond;
            rule.untilUtc = m_givenEnd.untilUtc;
        } else {
            rule.until = DayOfDate(untilEdit->date());
        }
    }
    if (endsAfterRadio->isChecked())
        if (const auto last = LastCountedDay(rule, m_start, countSpin->value()))
            rule.until = *last;
    return rule;
}

void RepeatRuleDialog::Update()
{
    const auto frequency = static_cast<Frequency>(std::max(0, unitCombo->currentIndex()));
    m_weekRow->setVisible(frequency == Frequency::Weekly);
    m_monthBox->setVisible(frequency == Frequency::Monthly);
    m_skipNote->setVisible(onDayRadio->isChecked() && monthDaySpin->value() > 28);
    monthDaySpin->setEnabled(onDayRadio->isChecked());
    ordinalCombo->setEnabled(onWeekdayRadio->isChecked());
    weekdayCombo->setEnabled(onWeekdayRadio->isChecked());
    untilEdit->setEnabled(endsOnRadio->isChecked());
    countSpin->setEnabled(endsAfterRadio->isChecked());

    const RepeatRule rule = Rule();
    labelText->setText(RepeatRuleWords(rule, m_start));
    QString next = QCoreApplication::translate("RepeatRuleDialog", "Next:");
    WallSecond after = m_start - 1;
    for (int i = 0; i < 3; ++i) {
        const auto moment = NextOccurrence(rule, m_start, after);
        if (!moment) {
            next += i == 0 ? QCoreApplication::translate("RepeatRuleDialog", " none") : QString();
            break;
        }
        next += QStringLiteral("\n  ") + QString::fromStdString(DateText(DayOf(*moment), m_formats) + "  " +
                                                                TimeText(SecondOfDay(*moment), m_formats));
        after = *moment;
    }
    nextText->setText(next);
    adjustSize();
}

} // namespace belvarin
