#include "ui/QtLiveSettings.h"

#include "ui/AlarmWindow.h"
#include "ui/CustomizeDialog.h"
#include "ui/SoundGroup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSlider>

#include <algorithm>
#include <stdexcept>

namespace belvarin {

namespace {

[[noreturn]] void WrongHolder(const char* kind)
{
    throw std::invalid_argument(std::string("not a holder of ") + kind);
}

// A colour item's text is the stored identifier; a font item's is the family name.
QString ItemKey(const QComboBox* combo, int i)
{
    const QVariant data = combo->itemData(i);
    return data.isValid() ? data.toString() : combo->itemText(i);
}

} // namespace

QCheckBox* QtLiveSettings::Box(Holder h) const
{
    switch (h) {
    case Holder::check_start:
        return m_customize.startAtLogin;
    case Holder::hide:
        return m_customize.hideOnClose;
    case Holder::rp:
        return m_customize.rememberPosition;
    case Holder::pause_media:
        return m_customize.soundGroup->pauseMedia;
    case Holder::font:
    case Holder::color:
    case Holder::color_font:
    case Holder::alphab:
    case Holder::Left:
    case Holder::Top:
    case Holder::snooze:
    case Holder::alarm_date_format:
    case Holder::alarm_time_format:
    case Holder::sound_file:
    case Holder::volume:
    case Holder::fade_in:
    case Holder::ring_limit:
        break;
    }
    WrongHolder("a tick");
}

QComboBox* QtLiveSettings::Combo(Holder h) const
{
    switch (h) {
    case Holder::font:
        return m_customize.fontCombo;
    case Holder::color:
        return m_customize.windowColorCombo;
    case Holder::color_font:
        return m_customize.fontColorCombo;
    case Holder::check_start:
    case Holder::hide:
    case Holder::alphab:
    case Holder::rp:
    case Holder::Left:
    case Holder::Top:
    case Holder::snooze:
    case Holder::alarm_date_format:
    case Holder::alarm_time_format:
    case Holder::sound_file:
    case Holder::volume:
    case Holder::fade_in:
    case Holder::ring_limit:
    case Holder::pause_media:
        break;
    }
    WrongHolder("items");
}

bool QtLiveSettings::IsTicked(Holder box) const
{
    return Box(box)->isChecked();
}

void QtLiveSettings::Tick(Holder box)
{
    Box(box)->setChecked(true);
}

int QtLiveSettings::FindItem(Holder combo, const std::string& text) const
{
    const QComboBox* c = Combo(combo);
    const QString wanted = QString::fromStdString(text);
    for (int i = 0; i < c->count(); ++i)
        if (ItemKey(c, i).compare(wanted, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

void QtLiveSettings::SelectItem(Holder combo, int index)
{
    // A family that is not installed (Tahoma rarely is) falls back to the desktop's own, so the
    // sample and the next save have a font rather than none.
    if (combo == Holder::font && index < 0)
        index = m_customize.DesktopFontIndex();
    Combo(combo)->setCurrentIndex(index); // runs no `activated` handler
}

std::string QtLiveSettings::ItemText(Holder combo) const
{
    const QComboBox* c = Combo(combo);
    return c->currentIndex() < 0 ? std::string() : ItemKey(c, c->currentIndex()).toStdString();
}

int QtLiveSettings::Integer(Holder holder) const
{
    switch (holder) {
    case Holder::alphab:
        return m_customize.translucencySlider->value();
    case Holder::Left:
        return m_alarmWindow.Left();
    case Holder::Top:
        return m_alarmWindow.Top();
    case Holder::snooze:
        return m_alarmWindow.SnoozeMinutes();
    case Holder::volume:
        return m_customize.soundGroup->Volume();
    case Holder::fade_in:
        return m_customize.soundGroup->FadeInSeconds();
    case Holder::ring_limit:
        return m_customize.soundGroup->RingLimitMinutes();
    case Holder::check_start:
    case Holder::hide:
    case Holder::font:
    case Holder::color:
    case Holder::color_font:
    case Holder::rp:
    case Holder::alarm_date_format:
    case Holder::alarm_time_format:
    case Holder::sound_file:
    case Holder::pause_media:
        break;
    }
    WrongHolder("an integer");
}

void QtLiveSettings::SetInteger(Holder holder, int value)
{
    switch (holder) {
    case Holder::alphab:
        m_customize.translucencySlider->setValue(
            std::clamp(value, 0, 255)); // the slider signals only a change
        return;
    case Holder::Left:
        m_alarmWindow.SetLeft(value);
        return;
    case Holder::Top:
        m_alarmWindow.SetTop(value);
        return;
    case Holder::snooze:
        m_alarmWindow.SetSnoozeMinutes(value);
        return;
    case Holder::volume:
        m_customize.soundGroup->SetVolume(std::clamp(value, 0, 100));
        return;
    case Holder::fade_in:
        m_customize.soundGroup->SetFadeInSeconds(value);
        return;
    case Holder::ring_limit:
        m_customize.soundGroup->SetRingLimitMinutes(value);
        return;
    case Holder::check_start:
    case Holder::hide:
    case Holder::font:
    case Holder::color:
    case Holder::color_font:
    case Holder::rp:
    case Holder::alarm_date_format:
    case Holder::alarm_time_format:
    case Holder::sound_file:
    case Holder::pause_media:
        break;
    }
    WrongHolder("an integer");
}

std::string QtLiveSettings::Text(Holder holder) const
{
    if (holder != Holder::sound_file)
        WrongHolder("a text");
    return m_customize.soundGroup->File();
}

void QtLiveSettings::SetText(Holder holder, const std::string& text)
{
    if (holder != Holder::sound_file)
        WrongHolder("a text");
    m_customize.soundGroup->SetFile(text);
}

} // namespace belvarin
