#pragma once

#include <QDialog>

#include <memory>

class QCheckBox;
class QComboBox;
class QSlider;

namespace Ui {
class TForm3;
}

namespace belvarin {

class TForm5;

// The Customize dialog. Its controls are the live preferences: nothing is copied in or out, every
// change stays, and the appearance controls apply at once to the alarm window.
class TForm3 : public QDialog
{
    Q_OBJECT
public:
    explicit TForm3(QWidget* parent = nullptr);
    ~TForm3() override;

    // The alarm window the appearance controls apply to.
    void ShowLookOn(TForm5& alarmWindow) { m_alarmWindow = &alarmWindow; }

    // The colour of a colour combo box's selected item as 0xRRGGBB, -1 without a selection.
    static int SelectedColor(const QComboBox* combo);
    // The desktop's general font family in the font list, -1 when it is not listed.
    int DesktopFontIndex() const;

    void fontChange();
    void color_fontChange();
    void colorChange();
    void alphabChange();
    void glBitBtn1Click();
    void FormClose();

    std::unique_ptr<Ui::TForm3> ui;
    QCheckBox* check_start;
    QCheckBox* hide;
    QCheckBox* rp;
    QComboBox* font;
    QComboBox* color;
    QComboBox* color_font;
    QSlider* alphab;

protected:
    void done(int result) override;
    void showEvent(QShowEvent* event) override;

private:
    TForm5* m_alarmWindow = nullptr;
    bool m_placed = false;
};

} // namespace belvarin
