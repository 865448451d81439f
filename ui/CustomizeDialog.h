#pragma once

#include <QDialog>

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QGridLayout;
class QSlider;
class QSpinBox;
class QTimer;

namespace Ui {
class CustomizeDialog;
}

namespace belvarin {

class MessageBoxes;
class Preferences;

class AlarmWindow;
class SoundGroup;
class SoundPlayer;

// The Customize dialog. Its controls edit the preferences and follow them: every change stays, and
// the alarm window, which observes them, takes the appearance at once.
class CustomizeDialog : public QDialog
{
    Q_OBJECT
public:
    CustomizeDialog(MessageBoxes& boxes, Preferences& preferences, QWidget* parent = nullptr);
    ~CustomizeDialog() override;

    // The alarm window that "Open sample" shows.
    void ShowLookOn(AlarmWindow& alarmWindow) { m_alarmWindow = &alarmWindow; }
    // The alarms' player, which "Test" plays through and which gets each chosen file ready.
    void TestSoundOn(SoundPlayer* player);

    // The colour of a colour combo box's selected item as 0xRRGGBB, -1 without a selection.
    static int SelectedColor(const QComboBox* combo);
    // The desktop's general font family in the font list, -1 when it is not listed.
    int DesktopFontIndex() const;

    void OpenSampleClicked();
    void Closed();
    // Plays the sound for a few seconds as an alarm would; says what went wrong if it cannot.
    void TestSoundClicked();
    // Whether the computer will wake for alarms, in words.
    void SetWakeStatus(const QString& words);

    QCheckBox* startAtLogin;
    QCheckBox* hideOnClose;
    QCheckBox* rememberPosition;
    QCheckBox* flashAlarmWindow;
    QComboBox* fontCombo;
    QComboBox* windowColorCombo;
    QComboBox* fontColorCombo;
    QSlider* translucencySlider;
    SoundGroup* soundGroup;
    // The "Desktop" group.
    QCheckBox* desktopNotification;
    QComboBox* headsUpCombo;
    QCheckBox* wakeForAlarms;
    QLabel* wakeStatus; // whether the computer will wake for alarms
    // The late limit: off rings every late alarm.
    QCheckBox* lateLimitCheck;
    QSpinBox* lateLimitSpin;

protected:
    void done(int result) override;
    void showEvent(QShowEvent* event) override;

private:
    QGridLayout* m_desktopGrid = nullptr;
    std::unique_ptr<Ui::CustomizeDialog> ui; // tests find its controls by their object names
    MessageBoxes& m_boxes;
    Preferences& m_preferences;
    // The "Desktop" group, below the others.
    void AddDesktopGroup();

    AlarmWindow* m_alarmWindow = nullptr;
    bool m_placed = false;
    SoundPlayer* m_player = nullptr;
    QTimer* m_testEnd;
};

} // namespace belvarin
