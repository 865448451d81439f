#include "ui/FocusFrameButton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace belvarin {

FocusFrameButton::FocusFrameButton(QWidget* parent) : QPushButton(parent) {}

void FocusFrameButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // The style's own focus mark, where it draws one, would stand beside the ring.
    option.state &= ~QStyle::State_HasFocus;
    painter.drawControl(QStyle::CE_PushButton, option);
    if (!hasFocus())
        return;
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(palette().color(QPalette::Highlight), 2);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(rect()).adjusted(3, 3, -3, -3), 2, 2);
}

} // namespace belvarin
