#pragma once

#include "alarms/AlarmEdit.h"
#include "alarms/RepeatRule.h"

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
class QRadioButton;
class QTimeEdit;

namespace Ui {
class AlarmEditor;
}

namespace belvarin {

class AlarmListView;
class AlarmTable;
class Clock;
class RepeatRuleDialog;

// The alarm editor. "Add alarm" opens it with an empty titleEdit, "Modify" with the selected alarm's
// fields; OK hands the input to StoreAlarmInput, which checks it and appends or replaces one alarm
// (the list follows the table).
class AlarmEditor : public QDialog
{
    Q_OBJECT
public:
    AlarmEditor(AlarmTable& table, AlarmListView& rows, const Clock& clock, QWidget* parent = nullptr);
    ~AlarmEditor() override;
    // Runs before an accepted input changes the table.
    void SetBeforeChange(std::function<void()> beforeChange) { m_beforeChange = std::move(beforeChange); }

    // Copies alarm r into the fields, as the Modify action does. Raises the conversion error for a
    // date or time text that does not read; the fields filled before it keep their values.
    void PrepareModify(const AlarmTable& table, int r);

    void Activated();
    void OkClicked();
    void Closed();

    // The periodicity radio group's item index, -1 when none is chosen; kCustom for "Custom…".
    int PeriodicityIndex() const;
    void SetPeriodicityIndex(int index);

    std::int32_t EditMode = 0;

    std::unique_ptr<Ui::AlarmEditor> ui;
    QLineEdit* titleEdit;
    QPlainTextEdit* messageEdit;
    QDateEdit* dateEdit;
    QTimeEdit* timeEdit;
    QCheckBox* soundCheck;
    QButtonGroup* periodicityGroup;
    QRadioButton* customRadio;
    RepeatRuleDialog* customDialog;
    static constexpr int kCustom = 3;
    // The rule "Custom…" stands for while it is chosen.
    RepeatRule customRule;

    static constexpr int kMessageLimit = belvarin::kMessageLimit;

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    void LimitMessage();
    // Opens the rule dialog from "Custom…"; a cancel goes back to the choice before.
    void CustomClicked();
    int m_lastIndex = 0;
    bool m_customEnabled = true; // a modified alarm that is off stays off

    AlarmTable& m_table;
    AlarmListView& m_rows;
    const Clock& m_clock;
    std::optional<std::uint64_t> m_target; // the alarm a modify was opened on
    std::function<void()> m_beforeChange;
    bool m_placed = false;
};

} // namespace belvarin
