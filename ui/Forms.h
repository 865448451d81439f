#pragma once

#include <QPalette>
#include <QString>

#include <initializer_list>

class QFont;
class QWidget;

// Registers the icons; the main window does it before it loads any.
void InitBelvarinResources();

namespace belvarin {

// The program's look over the desktop's style and palette, once before the first window: disabled
// texts drawn once, without the etched copy in the palette's light colour that a dark palette shows
// as a second text (and at scale 2 as a doubled one); tooltips, the tray icon's too, in the
// palette's window colours when the palette's own tooltip colours are of the other lightness, now
// and after each change of the palette.
void UseProgramLook();
// The tooltip colours of `palette` made to follow its window colours, as UseProgramLook keeps them.
QPalette WithToolTipsLikeWindows(QPalette palette);

// The narrow sans serif the forms are laid out for, at a pixel size; preferredFamily goes first.
QFont FormFont(int pixelSize, bool bold = false, const QString& preferredFamily = {});
// The frame every dialog here has: fixed at the size its form gives it, a title bar with only a close
// button, the form font. Call after setupUi.
void MakeFixedDialog(QWidget* dialog);
// Centres a dialog over its parent the first time it is shown; afterwards it opens where it was left.
void PlaceOverParentOnce(QWidget* dialog, bool& placed);
// Widens every caption-bearing control of a form whose caption the platform's font cannot fit in
// the form's width, and makes word-wrapped labels tall enough for their text; nothing is ever
// clipped, and nothing shrinks. `values` are combo boxes of values (font families), not captions.
void FitCaptions(QWidget* form, std::initializer_list<const QWidget*> values = {});
// Gives a control's colour role the colour 0xRRGGBB, or the system's for -1. What is already so is
// left alone, so that many alarms in one second do not restyle the alarm window each time.
void SetColorRole(QWidget* w, QPalette::ColorRole role, int rgb);

} // namespace belvarin
