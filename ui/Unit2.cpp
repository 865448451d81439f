#include "ui/Unit2.h"

#include "alarms/AlarmEdit.h"
#include "alarms/AlarmTable.h"
#include "alarms/MessageText.h"
#include "alarms/TextFormats.h"
#include "timekeeping/Clock.h"
#include "ui/AlarmListView.h"
#include "ui/DisplayFormat.h"
#include "ui/Forms.h"
#include "ui/Guarded.h"
#include "ui/MessageBox.h"
#include "ui_Unit2.h"

#include <QButtonGroup>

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

TForm2::TForm2(AlarmTable& table, AlarmListView& rows, const Clock& clock, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TForm2>()), m_table(table), m_rows(rows), m_clock(clock)
{
    ui->setupUi(this);
    MakeFixedDialog(this, 423, 311);
    title = ui->title;
    msj_body = ui->msj_body;
    data = ui->data;
    ora = ui->ora;
    wave_ch = ui->wave_ch;
    ora->setFont(FormFont(13, true));

    del_ch = new QButtonGroup(this);
    del_ch->setObjectName(QStringLiteral("del_ch"));
    del_ch->addButton(ui->daily, 0);
    del_ch->addButton(ui->weekly, 1);
    del_ch->addButton(ui->deleteAfter, 2);
    SetItemIndex(0);

    data->setDisplayFormat(PickerFormat(UserFormats().shortDate, QStringLiteral("yyyy-MM-dd")));
    ora->setDisplayFormat(PickerFormat(UserFormats().longTime, QStringLiteral("HH:mm:ss")));
    data->setMinimumDate(QDate(1900, 1, 1));
    msj_body->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);

    FitCaptions(this);
    connect(msj_body, &QPlainTextEdit::textChanged, this, [this] { LimitMessage(); });
    connect(ui->glBitBtn1, &QPushButton::clicked, this, GuardedSlot([this] { glBitBtn1Click(); }));
}

TForm2::~TForm2() = default;

int TForm2::ItemIndex() const
{
    return del_ch->checkedId();
}

void TForm2::SetItemIndex(int index)
{
    if (index >= 0 && index <= 2) {
        del_ch->button(index)->setChecked(true);
        return;
    }
    del_ch->setExclusive(false);
    for (QAbstractButton* b : del_ch->buttons())
        b->setChecked(false);
    del_ch->setExclusive(true);
}

void TForm2::LimitMessage()
{
    // Typing or pasting past the limit drops what was just put in, before the cursor.
    const QString text = msj_body->toPlainText();
    if (text.size() <= kMessageLimit)
        return;
    QTextCursor cursor = msj_body->textCursor();
    const int excess = static_cast<int>(text.size()) - kMessageLimit;
    const int end = cursor.position();
    const int start = std::max(0, end - excess);
    cursor.setPosition(start);
    cursor.setPosition(start + excess, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    msj_body->setTextCursor(cursor);
}

void TForm2::PrepareModify(const AlarmTable& table, int r)
{
    m_target = table.IdAt(r);
    // A hand-made file may hold megabytes in a field; the editor keeps 30 and 230 characters anyway.
    const std::string_view shownTitle = DisplayPrefix(table.Field(r, AlarmTable::Title));
    title->setText(QString::fromUtf8(shownTitle.data(), static_cast<qsizetype>(shownTitle.size())));
    msj_body->setPlainText(
        QString::fromStdString(DisplayMessage(DisplayPrefix(table.Field(r, AlarmTable::Message)))));
    const CalendarValue date = StrToDateTime(table.Field(r, AlarmTable::Date));
    data->setDate(kDayZero.addDays(static_cast<qint64>(date)));
    const CalendarValue time = StrToDateTime(table.Field(r, AlarmTable::Time));
    ora->setTime(QTime(0, 0).addSecs(SecondOfDayFromFraction(time)));
    if (const auto periodicity = ExactPeriodicity(table.Field(r, AlarmTable::Periodicity)))
        SetItemIndex(static_cast<int>(*periodicity));
    if (table.Field(r, AlarmTable::Sound) == "1")
        wave_ch->setChecked(true);
}

void TForm2::FormActivate()
{
    EditMode = 0;
    if (title->text().isEmpty()) {
        const WallTime now = m_clock.Now();
        data->setDate(kDayZero.addDays(now.day));
        ora->setTime(QTime(0, 0).addSecs(now.secondOfDay));
        msj_body->clear();
        SetItemIndex(0);
        wave_ch->setChecked(false);
        m_target.reset();
    } else {
        EditMode = 1;
    }
}

void TForm2::glBitBtn1Click()
{
    AlarmInput input;
    input.title = title->text().toStdString();
    input.message = msj_body->toPlainText().toStdString();
    input.day = DayNumberOf(data->date());
    input.secondOfDay = QTime(0, 0).secsTo(ora->time());
    if (const int index = ItemIndex(); index >= 0)
        input.periodicity = static_cast<Periodicity>(index);
    input.sound = wave_ch->isChecked();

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
    title->clear();
    msj_body->clear();
    accept();
}

void TForm2::FormClose()
{
    SetItemIndex(-1);
    wave_ch->setChecked(false);
}

void TForm2::showEvent(QShowEvent* event)
{
    PlaceOverParentOnce(this, m_placed);
    QDialog::showEvent(event);
    // Mode and defaults are settled once per opening, not again when the focus comes back.
    FormActivate();
}

void TForm2::done(int result)
{
    FormClose();
    QDialog::done(result);
}

} // namespace belvarin
