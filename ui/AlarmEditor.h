#pragma once

#include "alarms/repeats/RepeatRule.h"
#include "alarms/table/AlarmEdit.h"
#include "alarms/table/AlarmOptions.h"

#include <QDate>
#include <QDialog>
#include <QTime>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class QButtonGroup;
class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QTimeEdit;
class QTimer;
class QToolButton;

namespace Ui {
class AlarmEditor;
}

namespace belvarin {

class MessageBoxes;

class AlarmListView;
class AlarmOptionsSection;
class AlarmTable;
class Preferences;
class SoundPlayer;
class Clock;
class RepeatRuleDialog;

// The alarm editor. "Add alarm" opens it with OpenForAdd, "Modify" with OpenForModify on the selected
// alarm; OK hands the input to StoreAlarmInput, which checks it and appends or replaces one alarm
// (the list follows the table). The title and message fields take no more than StoreAlarmInput's
// limits, counted as it counts them.
class AlarmEditor : public QDialog
{
    Q_OBJECT
public:
    AlarmEditor(AlarmTable& table, AlarmListView& rows, const Clock& clock, MessageBoxes& boxes,
                QWidget* parent = nullptr);
    ~AlarmEditor() override;
    // Runs before an accepted input changes the table.
    void SetBeforeChange(std::function<void()> beforeChange) { m_beforeChange = std::move(beforeChange); }
    // "Test" in "More options" plays this alarm's sound through `player`, the alarm's own options
    // over Customize's `preferences`, as Customize's Test does; not while an alarm is on screen.
    void TestSoundOn(SoundPlayer* player, const Preferences& preferences,
                     std::function<bool()> alarmOnScreen);
    // "More options": folded, the editor is as it always was; unfolded, the section shows below.
    void ShowMoreOptions(bool shown);
    void TestSoundClicked();

    // Ready the editor for an opening, before it is shown. For an add: empty fields, the date and time
    // of now, daily, no sound. For a modify: the fields of the alarm with this id, which OK then
    // replaces wherever it has moved; raises the conversion error for a date or time text that does
    // not read, and the fields filled before it keep their values.
    void OpenForAdd();
    void OpenForModify(std::uint64_t id);
    // The id of the alarm the editor was opened on, none for an add.
    std::optional<std::uint64_t> Target() const { return m_target; }

    void OkClicked();
    void Closed();

    // The periodicity radio group's item index, -1 when none is chosen; kCustom for "Custom…".
    int PeriodicityIndex() const;
    void SetPeriodicityIndex(int index);

    QLineEdit* titleEdit;
    QPlainTextEdit* messageEdit;
    QDateEdit* dateEdit;
    QTimeEdit* timeEdit;
    QCheckBox* soundCheck;
    QButtonGroup* periodicityGroup;
    QRadioButton* customRadio;
    RepeatRuleDialog* customDialog;
    QToolButton* moreOptionsButton;
    AlarmOptionsSection* moreOptions;
    static constexpr int kCustom = 3;
    // The rule "Custom…" stands for while it is chosen.
    RepeatRule customRule;

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::unique_ptr<Ui::AlarmEditor> ui; // tests find its controls by their object names
    MessageBoxes& m_boxes;

    void LimitTitle();
    void LimitMessage();
    // Opens the rule dialog from "Custom…"; a cancel goes back to the choice before.
    void CustomClicked();
    // The words of the rule "Custom…" stands for, beside it, cut to fit with the whole in a tooltip.
    void PlaceRuleWords();
    void ShowRuleWords();
    QLabel* m_ruleWords = nullptr;
    int m_lastIndex = 0;
    bool m_customEnabled = true; // a modified alarm that is off stays off

    AlarmTable& m_table;
    AlarmListView& m_rows;
    const Clock& m_clock;
    std::optional<std::uint64_t> m_target; // the alarm a modify was opened on
    // The time zone of its own of the alarm a modify was opened on: the editor shows and takes its
    // date and time in that zone; empty for local time.
    std::string m_zone;
    // What a modify showed when it opened, so that OK keeps the bytes of every field left as it was.
    struct Shown
    {
        QString title, message;
        QDate date;
        QTime time;
        int periodicityIndex = -1;
        RepeatRule customRule;
        bool sound = false;
        AlarmOptions options; // as the section showed them
    };
    // The options a modify opened with, as stored; those left as shown are kept so.
    AlarmOptions m_storedOptions;
    QSize m_foldedSize;
    SoundPlayer* m_player = nullptr;
    const Preferences* m_preferences = nullptr;
    std::function<bool()> m_alarmOnScreen;
    QTimer* m_testEnd = nullptr;
    Shown m_shown;
    std::function<void()> m_beforeChange;
    bool m_placed = false;
};

} // namespace belvarin
