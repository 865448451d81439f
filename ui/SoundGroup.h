#pragma once

#include <QGroupBox>

#include <functional>
#include <string>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSlider;

namespace belvarin {

class MessageBoxes;
class Preferences;

// Customize's "Sound" group: which sound an alarm plays, how loud, how it starts, how long it
// rings, whether media players pause, and "Test". Its controls edit the preferences and follow them,
// as the rest of the dialog's.
class SoundGroup : public QGroupBox
{
    Q_OBJECT
public:
    explicit SoundGroup(MessageBoxes& boxes, QWidget* parent = nullptr);

    // Binds the controls to the preferences they edit.
    void EditPreferences(Preferences& preferences);

    // The chosen file; empty for the built-in chime.
    std::string File() const;
    // Chooses a file, as the file dialog does.
    void SetFile(const std::string& path);

Q_SIGNALS:
    // Another file was chosen, in the file dialog or by the preferences; empty for the built-in chime.
    void fileChanged(const QString& path);

public:
    // What the file dialog would answer; an empty path is a cancel. Tests answer in advance.
    std::function<QString()> chooseFile;

    QComboBox* soundCombo;
    QSlider* volumeSlider;
    QLabel* volumeValue;
    QComboBox* fadeCombo;
    QComboBox* limitCombo;
    QCheckBox* pauseMedia;
    // The default of an alarm that does not choose: its title and message spoken as it rings.
    QCheckBox* speakMessage;
    QPushButton* testButton;
    // What went wrong with the last test, or empty.
    QLabel* testResult;

private:
    void SoundPicked(int index);
    QString OpenFileDialog();
    // Offers `path` beside the chime and selects it.
    void Offer(const std::string& path);
    int m_lastSound = 0;
    Preferences* m_preferences = nullptr;
};

} // namespace belvarin
