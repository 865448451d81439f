#pragma once

#include <QPoint>

#include <optional>

class QEvent;
class QWidget;

namespace belvarin {

// Moving a frameless window by pressing on it and dragging: the press point stays under the pointer.
class WindowDrag
{
public:
    // A mouse press, move or release on `control` (the window or one of its children): where the
    // window goes, when the event moves it.
    std::optional<QPoint> Follow(const QWidget& window, const QWidget& control, const QEvent& event);
    // A press of the left button is being followed.
    bool Dragging() const { return m_dragging; }

private:
    bool m_dragging = false;
    QPoint m_origin; // the press, in the control
};

} // namespace belvarin
