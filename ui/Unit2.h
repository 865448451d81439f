#pragma once

#include "alarms/AlarmEdit.h"

#include <QDialog>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class QButtonGroup;
class QCheckBox;
class QDateEdit;
class QLineEdit;
class QPlainTextEdit;
class QTimeEdit;

namespace Ui {
class TForm2;
}

namespace belvarin {

class AlarmListView;
class AlarmTable;
class Clock;

// The alarm editor. "Add alarm" opens it with an empty title, "Modify" with the selected alarm's
// fields; OK hands the input to StoreAlarmInput, which checks it and appends or replaces one alarm
// (the list follows the table).
class TForm2 : public QDialog
{
    Q_OBJECT
public:
    TForm2(AlarmTable& table, AlarmListView& rows, const Clock& clock, QWidget* parent = nullptr);
    ~TForm2() override;
    // Runs before an accepted input changes the table.
    void SetBeforeChange(std::function<void()> beforeChange) { m_beforeChange = std::move(beforeChange); }

    // Copies alarm r into the fields, as the Modify action does. Raises the conversion error for a
    // date or time text that does not read; the fields filled before it keep their values.
    void PrepareModify(const AlarmTable& table, int r);

    void FormActivate();
    void glBitBtn1Click();
    void FormClose();

    // The periodicity radio group's item index, -1 when none is chosen.
    int ItemIndex() const;
    void SetItemIndex(int index);

    std::int32_t EditMode = 0;

    std::unique_ptr<Ui::TForm2> ui;
    QLineEdit* title;
    QPlainTextEdit* msj_body;
    QDateEdit* data;
    QTimeEdit* ora;
    QCheckBox* wave_ch;
    QButtonGroup* del_ch;

    static constexpr int kMessageLimit = belvarin::kMessageLimit;

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    void LimitMessage();

    AlarmTable& m_table;
    AlarmListView& m_rows;
    const Clock& m_clock;
    std::optional<std::uint64_t> m_target; // the alarm a modify was opened on
    std::function<void()> m_beforeChange;
    bool m_placed = false;
};

} // namespace belvarin
