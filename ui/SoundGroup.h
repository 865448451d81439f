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

// Customize's "Sound" group: which sound an alarm plays, how loud, how it starts, how long it
// rings, whether media players pause, and "Test". Its controls are live preferences, as the rest of
// the dialog's.
class SoundGroup : public QGroupBox
{
    Q_OBJECT
public:
    explicit SoundGroup(MessageBoxes& boxes, QWidget* parent = nullptr);

    // The chosen file; empty for the built-in chime.
    std::string File() const;
    void SetFile(const std::string& path);
    int Volume() const;
    void SetVolume(int percent);
    // A value that is not one of the choices leaves the control as it was.
    int FadeInSeconds() const;
    void SetFadeInSeconds(int seconds);
    int RingLimitMinutes() const;
    void SetRingLimitMinutes(int minutes);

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
    QPushButton* testButton;
    // What went wrong with the last test, or empty.
    QLabel* testResult;

private:
    void SoundPicked(int index);
    QString OpenFileDialog();
    int m_lastSound = 0;
};

} // namespace belvarin
