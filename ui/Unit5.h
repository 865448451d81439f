#pragma once

#include "timekeeping/AlarmWindowPort.h"

#include <QWidget>

#include <cstdint>
#include <memory>

namespace Ui {
class TForm5;
}

namespace belvarin {

class Clock;
class LiveSettings;
class SettingsStore;
class SoundPlayer;

// The alarm window: a due alarm's title and message, "Stop alarm", and the looped sound. Each
// activation takes the look from the live settings holders (the Customize dialog's controls) and
// the remembered position from the store, and starts the sound when `sn` is ticked; dragging the
// surface or the message moves it.
class TForm5 : public QWidget, public AlarmWindowPort
{
    Q_OBJECT
public:
    TForm5(SoundPlayer* player, const Clock& clock, QWidget* parent = nullptr);
    ~TForm5() override;

    // Where each activation reads its look and its remembered position.
    void TakeLookFrom(LiveSettings& holders, SettingsStore& store);

    // What the scheduler sets.
    void SetTitle(const std::string& title) override;
    void SetMessage(const std::string& message) override;
    void TickSound() override;
    void Show() override;

    // What the Customize dialog sets; -1 is a colour that names none (the system's colours stay).
    void SetWindowColor(int rgb);
    void SetMemoColor(int rgb);
    void SetFontColor(int rgb);
    void SetFontName(const QString& family);
    void SetAlphaBlendValue(int value);

    void FormActivate();
    void Button1Click();

    std::unique_ptr<Ui::TForm5> ui;
    SoundPlayer* sunet_cale;
    bool AlphaBlend = true;
    int AlphaBlendValue = 255;

    std::int32_t Dragging = 0;
    std::int32_t DragOriginX = 0;
    std::int32_t DragOriginY = 0;

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Press, move and release on the window's surface or the message.
    bool Drag(QWidget* control, QEvent* event);
    void ApplyOpacity();
    // With the belvarin.alarmwindow debug category on: how far into its second a shown alarm got
    // on screen, for latency measurements from outside.
    void LogPaint();
    void FitTitle();

    const Clock& m_clock;
    LiveSettings* m_holders = nullptr;
    SettingsStore* m_store = nullptr;
    bool m_shownOnce = false;
    bool m_activatedByShow = false;
    bool m_logNextPaint = false;
};

} // namespace belvarin
