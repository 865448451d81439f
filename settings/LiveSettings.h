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
    sound_file,  // the chosen sound file; empty for the built-in chime
    volume,      // percent
    fade_in,     // seconds, one of kFadeInSeconds
    ring_limit,  // minutes, one of kRingLimitMinutes; 0 rings until stopped
    pause_media, // pause media players while an alarm rings
    notify,      // also a desktop notification for a firing alarm: 1 yes, anything else no
    heads_up     // minutes of heads-up before an alarm, one of kHeadsUpMinutes; 0 none
};

class LiveSettings
{
public:
    virtual ~LiveSettings() = default;
    // check_start, hide, rp, pause_media
    virtual bool IsTicked(Holder box) const = 0;
    virtual void Tick(Holder box) = 0;
    // font, color, color_font: first item equal to text without regard to case, or -1; selecting
    // from code runs no change handler; -1 clears the selection; the text is empty without one.
    virtual int FindItem(Holder combo, const std::string& text) const = 0;
    virtual void SelectItem(Holder combo, int index) = 0;
    virtual std::string ItemText(Holder combo) const = 0;
    // alphab, Left, Top, snooze, volume, fade_in, ring_limit, notify, heads_up. Setting alphab clamps
    // it (AlphaLevel) and runs its change handler only when the clamped value differs from the current
    // one; volume clamps into 0..100; setting snooze, fade_in or ring_limit to a value that is not one
    // of its choices leaves it as it was.
    virtual int Integer(Holder holder) const = 0;
    virtual void SetInteger(Holder holder, int value) = 0;
    // sound_file
    virtual std::string Text(Holder holder) const = 0;
    virtual void SetText(Holder holder, const std::string& text) = 0;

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
    std::string Text(Holder holder) const override;
    void SetText(Holder holder, const std::string& text) override;

    struct Combo
    {
        std::vector<std::string> items;
        int selected = -1;
    };
    bool check_start = false, hide = false, rp = false, pause_media = false;
    Combo font, color, color_font;
    // Each starts from the settings table's value.
    int alphab, left, top, snooze;
    int volume, fade_in, ring_limit;
    int notify, heads_up;
    std::string sound_file;
    std::function<void(int)> onAlphaChange; // the track bar's change handler

private:
    // The member that holds a value; the kind of control comes from the settings table.
    bool& BoxOf(Holder box);
    int& IntegerOf(Holder holder);
    Combo& ComboOf(Holder combo);
    const Combo& ComboOf(Holder combo) const;
};

} // namespace belvarin
