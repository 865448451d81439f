#pragma once

#include <QObject>

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace belvarin {

// Every preference by its role; the stored keys stand beside them in kSettings.
enum class Preference
{
    startAtLogin,
    hideOnClose,
    fontName,
    windowColor,
    fontColor,
    alphaLevel,
    rememberPosition,
    windowLeft, // the alarm window's position
    windowTop,
    snoozeMinutes,
    alarmDateFormat, // the formats the alarm file was last written with
    alarmTimeFormat,
    soundFile, // empty for the built-in chime
    volume,    // percent
    fadeInSeconds,
    ringLimitMinutes, // 0 rings until stopped
    pauseMedia,       // pause media players while an alarm rings
    notify,           // also a desktop notification for a firing alarm: 1 yes, 0 no
    headsUpMinutes,   // 0 none
    wakeForAlarms,    // wake the suspended computer for the next alarm: 1 yes, 0 no
    listSort,         // the main window's list order, as ListSortCode writes it
    lateLimitMinutes, // an alarm seen later than this after its moment is listed, not rung; 0 rings all
    speakMessage,     // speak an alarm's title and message as it rings: 1 yes, 0 no
    flashAlarmWindow, // flash the alarm window while it rings, also when its sound plays: 1 yes, 0 no
    syncUrl,          // the CalDAV calendar collection the alarms are synced with; empty: no sync
    syncUser,         // the user name for it (its password is in the secret service)
    syncIntervalMinutes
};
inline constexpr std::size_t kPreferenceCount = 27;

// The preferences of a run: what Customize edits and every window and timer reads and observes.
// A value is set only as its row in kSettings allows, and `changed` tells of each real change.
class Preferences : public QObject
{
    Q_OBJECT
public:
    Preferences();

    // A tick: startAtLogin, hideOnClose, rememberPosition, pauseMedia.
    bool IsOn(Preference key) const;
    void SetOn(Preference key, bool on);
    // An integer: alphaLevel clamps into 0..255, volume into 0..100 and lateLimitMinutes into
    // 0..kLongestLateLimit, notify is 1 only for 1, and
    // a value that is not one of snoozeMinutes', fadeInSeconds', ringLimitMinutes' or
    // headsUpMinutes' choices leaves it as it was.
    int Integer(Preference key) const;
    void SetInteger(Preference key, int value);
    // A text. fontName and the colours take the first of their choices equal to `text` without
    // regard to case, spelled as the choice is, or none (an empty text).
    const std::string& Text(Preference key) const;
    void SetText(Preference key, const std::string& text);

    // The choices of fontName, windowColor and fontColor. The families are the installed ones; a
    // stored family that is not installed loads as `fallback` (the desktop's), or as none.
    const std::vector<std::string>& Choices(Preference key) const;
    void SetFontChoices(std::vector<std::string> families, std::string fallback);
    const std::string& FontFallback() const { return m_fontFallback; }

Q_SIGNALS:
    void changed(belvarin::Preference key);

private:
    std::array<int, kPreferenceCount> m_integers{};
    std::array<std::string, kPreferenceCount> m_texts;
    std::vector<std::string> m_colors;
    std::vector<std::string> m_fonts;
    std::string m_fontFallback;
};

} // namespace belvarin
