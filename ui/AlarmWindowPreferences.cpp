#include "ui/AlarmWindowPreferences.h"

#include "settings/Colors.h"
#include "ui/AlarmWindow.h"

#include <QString>

namespace belvarin {

void FollowPreference(AlarmWindow& window, const Preferences& p, Preference key)
{
    switch (key) {
    case Preference::windowColor:
        window.SetWindowColor(ColorValue(p.Text(key)));
        window.SetMessageColor(ColorValue(p.Text(key)));
        return;
    case Preference::fontColor:
        window.SetFontColor(ColorValue(p.Text(key)));
        return;
    case Preference::fontName:
        window.SetFontName(QString::fromStdString(p.Text(key)));
        return;
    case Preference::alphaLevel:
        window.SetAlphaLevel(p.Integer(key));
        return;
    case Preference::windowLeft:
        if (p.Integer(key) != window.WindowLeft())
            window.SetWindowLeft(p.Integer(key));
        return;
    case Preference::windowTop:
        if (p.Integer(key) != window.WindowTop())
            window.SetWindowTop(p.Integer(key));
        return;
    case Preference::snoozeMinutes:
        window.SetSnoozeMinutes(p.Integer(key));
        return;
    default:
        return;
    }
}

} // namespace belvarin
