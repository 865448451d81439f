#include "ui/AlarmWindowLayout.h"

#include <QFontMetrics>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace belvarin {

namespace {

// The form's measures (its size comes from the form itself): the title's place, the room between
// the parts and the buttons.
constexpr int kTitleLeft = 4;
constexpr int kTitleTop = 2;
constexpr int kTitleLineHeight = 16;
constexpr int kTitleGap = 6;
constexpr int kMessageLeft = 8;
constexpr int kMessageWidth = 209;
constexpr int kFormMessageHeight = 81;
constexpr int kButtonGap = 9;
constexpr int kButtonHeight = 21;
constexpr int kBottomMargin = 3;
// The title's own size, and the smallest it shrinks to before it takes a second line.
constexpr int kTitlePixels = 13;
constexpr int kSmallestTitlePixels = 10;
// More than two lines at the smallest size fit only titles from a hand-made file; they are cut
// there, so a longer text is not laid out.
constexpr qsizetype kTitleLayoutLimit = 160;

// The lines `text` breaks into at `width`, at word boundaries where it can, anywhere where it must;
// a blank where a line breaks stays at its end. At most `most` + 1 lines.
QStringList WrappedLines(const QString& text, const QFont& font, int width, int most)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines << text.mid(line.textStart(), line.textLength());
        if (lines.size() > most)
            break;
    }
    layout.endLayout();
    return lines;
}

} // namespace

QFont AlarmWindowLayout::FitTitle(const QString& whole, QFont f)
{
    const QFont wholeWidth = FitTitleIn(whole, f, TitleWidth(), 2);
    if (m_roomBesideTitle <= 0)
        return wholeWidth;
    const int lines = int(m_titleLines.size());
    const int height = m_titleHeight;
    const QFont beside = FitTitleIn(whole, f, TitleWidth() - m_roomBesideTitle, lines);
    m_titleHeight = height; // the message and the buttons stay where they are
    return beside;
}

QFont AlarmWindowLayout::FitTitleIn(const QString& whole, QFont f, int width, int mostLines)
{
    // The whole title: on one line in the title's size or smaller, down to a size still easy to
    // read; then on two lines in the largest size they fit in. Only a longer title than the editor
    // lets through is cut, at the end of the second line.
    const QString text = whole.left(kTitleLayoutLimit);
    m_titleLines.clear();
    for (int px = kTitlePixels; px >= kSmallestTitlePixels && m_titleLines.isEmpty(); --px) {
        f.setPixelSize(px);
        if (QFontMetrics(f).horizontalAdvance(text) <= width)
            m_titleLines = QStringList{text};
    }
    bool cut = false;
    if (m_titleLines.isEmpty() && mostLines == 1) {
        // f is at the smallest size here.
        m_titleLines = QStringList{QFontMetrics(f).elidedText(text, Qt::ElideRight, width)};
    }
    for (int px = kTitlePixels; px >= kSmallestTitlePixels && m_titleLines.isEmpty(); --px) {
        f.setPixelSize(px);
        const QStringList lines = WrappedLines(text, f, width, 2);
        if (lines.size() <= 2 || px == kSmallestTitlePixels) {
            m_titleLines = lines.mid(0, 2);
            cut = lines.size() > 2 || whole.size() > kTitleLayoutLimit;
        }
    }
    if (cut && m_titleLines.size() == 2)
        m_titleLines[1] = QFontMetrics(f).elidedText(text.mid(m_titleLines[0].size()), Qt::ElideRight, width);
    for (QString& line : m_titleLines)
        line = line.trimmed();
    const QFontMetrics m(f);
    m_titleHeight = m_titleLines.size() > 1 ? std::max(2 * kTitleLineHeight, 2 * m.lineSpacing())
                                            : std::max(kTitleLineHeight, m.height());
    return f;
}

void AlarmWindowLayout::MeasureMessage(const QTextDocument& document, const QFont& font,
                                       QTextOption::WrapMode wrap, int tallest)
{
    const qreal margin = document.documentMargin();
    const int width = kMessageWidth - int(2 * margin);
    QTextOption option;
    option.setWrapMode(wrap);
    qreal height = 2 * margin;
    for (QTextBlock block = document.begin(); block.isValid() && height <= tallest; block = block.next()) {
        QTextLayout layout(block.text(), font);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid() && height <= tallest;
             line = layout.createLine()) {
            line.setLeadingIncluded(true);
            line.setLineWidth(width);
            height += line.height();
        }
        layout.endLayout();
    }
    m_messageHeight = int(std::ceil(height)) + 1;
}

bool AlarmWindowLayout::SetRoomUnderMessage(int height)
{
    if (height == m_roomUnderMessage)
        return false;
    m_roomUnderMessage = height;
    return true;
}

int AlarmWindowLayout::TitleWidth() const
{
    return m_formSize.width() - 2 * kTitleLeft - (m_latenessWidth > 0 ? m_latenessWidth + kTitleLeft : 0);
}

int AlarmWindowLayout::Tallest(int availableHeight) const
{
    return std::max(m_formSize.height(), availableHeight > 0 ? availableHeight / 2 : m_formSize.height());
}

int AlarmWindowLayout::TitleLineStep(const QFont& font)
{
    return std::max(kTitleLineHeight, QFontMetrics(font).lineSpacing());
}

AlarmWindowGeometry AlarmWindowLayout::Geometry(bool grows, int tallest) const
{
    AlarmWindowGeometry g;
    const int messageTop = kTitleTop + m_titleHeight + kTitleGap;
    const int chrome = messageTop + kButtonGap + kButtonHeight + kBottomMargin + m_roomUnderMessage;
    int messageHeight = m_formSize.height() - chrome;
    if (grows)
        messageHeight = std::clamp(m_messageHeight, kFormMessageHeight, tallest - chrome);
    g.messageScrolls = m_messageHeight > messageHeight;
    g.title = QRect(kTitleLeft, kTitleTop, TitleWidth() - m_roomBesideTitle, m_titleHeight);
    if (m_roomBesideTitle > 0)
        g.waiting = QRect(g.title.right() + 1, kTitleTop, m_roomBesideTitle, kTitleLineHeight);
    if (m_latenessWidth > 0)
        g.lateness = QRect(m_formSize.width() - kTitleLeft - m_latenessWidth, kTitleTop, m_latenessWidth,
                           kTitleLineHeight);
    g.message = QRect(kMessageLeft, messageTop, kMessageWidth, messageHeight);
    if (m_roomUnderMessage > 0)
        g.soundLine =
            QRect(kMessageLeft, messageTop + messageHeight + 3, kMessageWidth, m_roomUnderMessage - 4);
    g.buttonsTop = messageTop + messageHeight + m_roomUnderMessage + kButtonGap;
    g.window = QSize(m_formSize.width(), chrome + messageHeight);
    return g;
}

} // namespace belvarin
