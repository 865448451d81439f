#pragma once

#include <QString>

class QFont;
class QWidget;

// Registers the icons; the main window does it before it loads any.
void InitBelvarinResources();

namespace belvarin {

class TForm1;
class TForm2;
class TForm3;
class TForm4;
class TForm5;

// One instance of each window, created by `Program` in the order Form1, Form2, Form3, Form5, Form4
// and set only there. The windows themselves use the references they were handed; these names are
// for the tests and the debugger.
extern TForm1* Form1;
extern TForm2* Form2;
extern TForm3* Form3;
extern TForm4* Form4;
extern TForm5* Form5;

// The narrow sans serif the forms are laid out for, at a pixel size; preferredFamily goes first.
QFont FormFont(int pixelSize, bool bold = false, const QString& preferredFamily = {});
// The frame every dialog here has: a fixed size, a title bar with only a close button, the form font.
void MakeFixedDialog(QWidget* dialog, int width, int height);
// Centres a dialog over its parent the first time it is shown; afterwards it opens where it was left.
void PlaceOverParentOnce(QWidget* dialog, bool& placed);
// Widens every caption-bearing control of a form whose caption the platform's font cannot fit in
// the form's width; nothing is ever clipped, and nothing shrinks.
void FitCaptions(QWidget* form);

} // namespace belvarin
