#pragma once

#include "alarms/time/TextFormats.h"

#include <QDialog>

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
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
struct SyncReport;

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
    // The sync page's state: the last round (nullptr: never synced), whether one runs now, and
    // whether the secret service holds a password. "Sync now" waits while a round runs, and while
    // the field holds no URL the sync may use.
    void ShowSyncState(const SyncReport* last, bool running, bool passwordStored);

    QCheckBox* startAtLogin;
    QCheckBox* hideOnClose;
    QCheckBox* rememberPosition;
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
    // The "Sync" page.
    QLineEdit* syncUrlEdit;
    QLabel* syncUrlProblem; // why the URL typed is not used
    QLineEdit* syncUserEdit;
    QLineEdit* syncPasswordEdit; // never filled: what is typed goes to syncPasswordEntered
    QComboBox* syncIntervalCombo;
    QPushButton* syncNowButton;
    QLabel* lastSyncTime;
    QLabel* syncOutcome;

Q_SIGNALS:
    // A password typed on the sync page, for the secret service; the field is empty again.
    void syncPasswordEntered(const QString& password);
    void syncNowRequested();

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
    void SetUpSyncPage();
    // The field's URL said to be refused or not, and "Sync now" ready or not.
    void ShowSyncUrlState();
    // What the password field holds goes out, and the field is emptied.
    void TakePassword();

    TextFormats m_formats; // the list's, for the time of the last sync
    bool m_syncRunning = false;

    AlarmWindow* m_alarmWindow = nullptr;
    bool m_placed = false;
    SoundPlayer* m_player = nullptr;
    QTimer* m_testEnd;
};

} // namespace belvarin
