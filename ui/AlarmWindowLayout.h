#pragma once

#include <QFont>
#include <QRect>
#include <QSize>
#include <QStringList>
#include <QTextOption>

class QTextDocument;

namespace belvarin {

// Where the alarm window's parts go, from the top: the title, the message, a sound trouble's line,
// the buttons; and the window's size around them.
struct AlarmWindowGeometry
{
    QRect title;
    QRect lateness; // at the title's right end; empty when the alarm is on time
    QRect message;
    bool messageScrolls = false;
    QRect soundLine; // empty while there is no room under the message
    QRect waiting;   // beside the title, at its right end; empty while no room is kept there
    int buttonsTop = 0;
    QSize window;
};

// The alarm window's layout as a value: texts and fonts in, lines and geometry out. The title is
// fitted on one line, smaller if need be, or on two; an alarm's window grows downwards to show all
// of its message, up to `tallest`, and scrolls only beyond that; the Customize sample keeps the
// form's size.
class AlarmWindowLayout
{
public:
    explicit AlarmWindowLayout(QSize formSize) : m_formSize(formSize) {}

    // Fits `text` in the title's width, starting from `font`; returns the font it is drawn in.
    QFont FitTitle(const QString& text, QFont font);
    // The message's whole height as a frameless box of `font` lays out `document`, lines broken as
    // `wrap` breaks them; past `tallest` the rest is not laid out.
    void MeasureMessage(const QTextDocument& document, const QFont& font, QTextOption::WrapMode wrap,
                        int tallest);
    // Room under the message for a line of `height` pixels; false when it was already so.
    bool SetRoomUnderMessage(int height);
    // Room of `width` pixels at the title's right end for the word of alarms waiting behind it
    // (0: none). The title keeps the lines it has without it, smaller or cut if need be, so that
    // nothing below moves. Fit the title again after a change.
    void SetRoomBesideTitle(int width) { m_roomBesideTitle = width; }
    // Room at the right end of the title's line for how late the alarm is (0: none); the title
    // fits in what is left, and nothing else moves.
    void SetLatenessWidth(int width) { m_latenessWidth = width; }

    AlarmWindowGeometry Geometry(bool grows, int tallest) const;
    // The tallest the window grows to on a screen of this available height (0: no screen).
    int Tallest(int availableHeight) const;
    int TitleWidth() const;
    // The lines the title is shown on: one, or two when one does not fit.
    const QStringList& TitleLines() const { return m_titleLines; }
    // The height of each of the title's lines when it takes two, drawn in `font`.
    static int TitleLineStep(const QFont& font);

private:
    QSize m_formSize; // as the form gives it
    QStringList m_titleLines;
    int m_titleHeight = 16;
    int m_messageHeight = 0;
    int m_roomUnderMessage = 0;
    int m_roomBesideTitle = 0;
    int m_latenessWidth = 0;

    // The title's lines in `width`, at most `mostLines` of them.
    QFont FitTitleIn(const QString& whole, QFont font, int width, int mostLines);
};

} // namespace belvarin
