#pragma once

#include "alarms/table/AlarmOptions.h"

#include <QWidget>

#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace belvarin {

// The editor's "More options": what one alarm sets for itself, each with "As in Customize" (a
// ticked check box, or the zone list's first entry) for unset. It shows options and reads back
// what the user left; the editor stores them.
class AlarmOptionsSection : public QWidget
{
    Q_OBJECT
public:
    explicit AlarmOptionsSection(QWidget* parent = nullptr);

    void Show(const AlarmOptions& options);
    // The options as the controls now show them, with those they do not show as they were shown.
    AlarmOptions Edited() const;
    // Why `edited` cannot be stored, naming the option; only options that differ from `shown`
    // are held to the rules, so an option left as it was is kept as stored.
    std::optional<QString> Refusal(const AlarmOptions& edited, const AlarmOptions& shown) const;

    QCheckBox* soundCustomize;
    QLineEdit* soundFile;
    QPushButton* chooseSound;
    QCheckBox* volumeCustomize;
    QSpinBox* volume;
    QCheckBox* fadeInCustomize;
    QSpinBox* fadeIn;
    QCheckBox* ringLimitCustomize;
    QSpinBox* ringLimit;
    QCheckBox* snoozeCustomize;
    QSpinBox* snooze;
    // Whether its title and message are spoken as it rings.
    QCheckBox* speakCustomize;
    QCheckBox* speak;
    QComboBox* timeZone;
    QPushButton* testButton;
    QLabel* testResult;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FillZones();
    void ChooseSound();
    bool m_zonesFilled = false;
    // What the controls do not show (the sync id) goes back as it came.
    AlarmOptions m_shown;
};

} // namespace belvarin
