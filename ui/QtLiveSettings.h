#pragma once

#include "settings/LiveSettings.h"

namespace belvarin {

// The live holders of the preferences: the Customize dialog's controls and the alarm window's
// position.
class QtLiveSettings : public LiveSettings
{
public:
    bool IsTicked(Holder box) const override;
    void Tick(Holder box) override;
    int FindItem(Holder combo, const std::string& text) const override;
    void SelectItem(Holder combo, int index) override;
    std::string ItemText(Holder combo) const override;
    int Integer(Holder holder) const override;
    void SetInteger(Holder holder, int value) override;
};

} // namespace belvarin
