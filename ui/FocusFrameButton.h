#pragma once

#include <QPushButton>

namespace belvarin {

// A push button that draws its own focus frame, a ring in the palette's highlight inside its edge,
// in every style: Fusion draws a default button's edge in the highlight whether it has the focus or
// not, so Tab reaching the editor's OK showed nothing.
class FocusFrameButton : public QPushButton
{
    Q_OBJECT
public:
    explicit FocusFrameButton(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace belvarin
