#pragma once

#include "settings/LiveSettings.h"

class QCheckBox;
class QComboBox;

namespace belvarin {

class CustomizeDialog;
class AlarmWindow;

// The live holders of the preferences: the Customize dialog's controls and the alarm window's
// position.
class QtLiveSettings : public LiveSettings
{
public:
    QtLiveSettings(CustomizeDialog& customize, AlarmWindow& alarmWindow)
        : m_customize(customize), m_alarmWindow(alarmWindow)
    {
    }

    bool IsTicked(Holder box) const override;
    void Tick(Holder box) override;
    int FindItem(Holder combo, const std::string& text) const override;
    void SelectItem(Holder combo, int index) override;
    std::string ItemText(Holder combo) const override;
    int Integer(Holder holder) const override;
    void SetInteger(Holder holder, int value) override;
    std::string Text(Holder holder) const override;
    void SetText(Holder holder, const std::string& text) override;

private:
    QCheckBox* Box(Holder h) const;
    QComboBox* Combo(Holder h) const;

    CustomizeDialog& m_customize;
    AlarmWindow& m_alarmWindow;
};

} // namespace belvarin
