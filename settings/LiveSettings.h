#pragma once

#include <functional>
#include <string>
#include <vector>

namespace belvarin {

// The controls that hold the live preferences (Customize dialog and alarm window position), as the
// settings operations see them.
enum class Holder
{
    check_start,
    hide,
    font,
    color,
    color_font,
    alphab,
    rp,
    Left,
    Top,
    snooze,            // the alarm window's snooze duration in minutes
    alarm_date_format, // the formats the alarm file was last written with: texts no control shows
    alarm_time_format,
    notify,  // also a desktop notification for a firing alarm: 1 yes, anything else no
    heads_up // minutes of heads-up before an alarm, one of kHeadsUpMinutes; 0 none
};

class LiveSettings
{
public:
    virtual ~LiveSettings() = default;
    // check_start, hide, rp
    virtual bool IsTicked(Holder box) const = 0;
    virtual void Tick(Holder box) = 0;
    // font, color, color_font: first item equal to text without regard to case, or -1; selecting
    // from code runs no change handler; -1 clears the selection; the text is empty without one.
    virtual int FindItem(Holder combo, const std::string& text) const = 0;
    virtual void SelectItem(Holder combo, int index) = 0;
    virtual std::string ItemText(Holder combo) const = 0;
    // alphab, Left, Top, snooze, notify, heads_up. Setting alphab clamps into 0..255 and runs its change
    // handler only when the clamped value differs from the current one; setting snooze to a duration the
    // alarm window does not offer leaves it as it was.
    virtual int Integer(Holder holder) const = 0;
    virtual void SetInteger(Holder holder, int value) = 0;

    // alarm_date_format, alarm_time_format: kept here, as no control holds them; empty until loaded
    // or set.
    const std::string& Remembered(Holder holder) const;
    void Remember(Holder holder, std::string text);

private:
    std::string m_remembered[2];
};

// Holders without windows: for tests, and for anything that needs the settings before the dialogs.
class PlainLiveSettings : public LiveSettings
{
public:
    PlainLiveSettings();

    bool IsTicked(Holder box) const override;
    void Tick(Holder box) override;
    int FindItem(Holder combo, const std::string& text) const override;
    void SelectItem(Holder combo, int index) override;
    std::string ItemText(Holder combo) const override;
    int Integer(Holder holder) const override;
    void SetInteger(Holder holder, int value) override;

    struct Combo
    {
        std::vector<std::string> items;
        int selected = -1;
    };
    bool check_start = false, hide = false, rp = false;
    Combo font, color, color_font;
    int alphab, left, top, snooze, notify, heads_up; // start from the settings table's values
    std::function<void(int)> onAlphaChange;          // the track bar's change handler

private:
    bool& BoxOf(Holder box);
    Combo& ComboOf(Holder combo);
    const Combo& ComboOf(Holder combo) const;
};

} // namespace belvarin
