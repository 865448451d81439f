#pragma once

#include "alarms/repeats/RepeatRule.h"
#include "alarms/time/TextFormats.h"

#include <QDate>
#include <QDialog>

#include <array>

class QButtonGroup;
class QComboBox;
class QDateEdit;
class QLabel;
class QRadioButton;
class QSpinBox;
class QToolButton;
class QWidget;

namespace belvarin {

// The editor's "Custom…" repeat: every N days, weeks, months or years; which weekdays; which day
// of the month; when it ends. It shows the rule's label and its next three occurrences as it changes.
class RepeatRuleDialog : public QDialog
{
    Q_OBJECT
public:
    // formats: those the dates it shows are written in.
    explicit RepeatRuleDialog(const TextFormats& formats, QWidget* parent = nullptr);

    // Fills the controls from `rule`; `start` is the moment the editor holds, the first occurrence
    // counted from.
    void SetRule(const RepeatRule& rule, WallSecond start);
    // The rule the controls make ("after N times" as the UNTIL of the last of them). An end on a
    // date chosen here is that whole day; the end the rule came with, shown as its last day that
    // rings and left so, stays as it was, time and "Z" included.
    RepeatRule Rule() const;

    QSpinBox* intervalSpin;
    QComboBox* unitCombo; // days, weeks, months, years
    std::array<QToolButton*, 7> dayButtons{};
    QToolButton* weekdaysButton;
    QToolButton* weekendsButton;
    QRadioButton* onDayRadio;
    QSpinBox* monthDaySpin;
    QRadioButton* lastDayRadio;
    QRadioButton* onWeekdayRadio;
    QComboBox* ordinalCombo; // first .. fifth, last
    QComboBox* weekdayCombo;
    QRadioButton* endsNeverRadio;
    QRadioButton* endsOnRadio;
    QDateEdit* untilEdit;
    QRadioButton* endsAfterRadio;
    QSpinBox* countSpin;
    QLabel* labelText;
    QLabel* nextText;

private:
    void Update();

    TextFormats m_formats;
    QWidget* m_weekRow;
    QWidget* m_monthBox;
    QLabel* m_skipNote;
    WallSecond m_start = 0;
    // The end SetRule was given and the date it showed for it.
    RepeatRule m_givenEnd;
    QDate m_givenEndShown;
};

} // namespace belvarin
