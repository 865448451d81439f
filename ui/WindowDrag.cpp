#include "ui/WindowDrag.h"

#include <QMouseEvent>
#include <QWidget>

namespace belvarin {

std::optional<QPoint> WindowDrag::Follow(const QWidget& window, const QWidget& control, const QEvent& event)
{
    const auto& mouse = static_cast<const QMouseEvent&>(event);
    switch (event.type()) {
    case QEvent::MouseButtonPress:
        if (mouse.button() == Qt::LeftButton) {
            m_dragging = true;
            m_origin = mouse.position().toPoint();
        }
        return std::nullopt;
    case QEvent::MouseMove:
        if (!m_dragging)
            return std::nullopt;
        // Measured from the screen, so that a move the window system has not finished yet does not
        // throw the next one off.
        return mouse.globalPosition().toPoint() - control.mapTo(&window, m_origin);
    case QEvent::MouseButtonRelease:
        m_dragging = false;
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

} // namespace belvarin
