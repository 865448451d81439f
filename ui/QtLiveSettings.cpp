#include "ui/QtLiveSettings.h"

#include "ui/AlarmWindow.h"
#include "ui/CustomizeDialog.h"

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
    case Holder::font:
    case Holder::color:
    case Holder::color_font:
    case Holder::alphab:
    case Holder::Left:
    case Holder::Top:
    case Holder::snooze:
    case Holder::alarm_date_format:
    case Holder::alarm_time_format:
    case Holder::notify:
    case Holder::heads_up:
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
    case Holder::notify:
    case Holder::heads_up:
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
    case Holder::notify:
        return m_customize.desktopNotification->isChecked() ? 1 : 0;
    case Holder::heads_up:
        return m_customize.headsUpCombo->currentData().toInt();
    case Holder::check_start:
    case Holder::hide:
    case Holder::font:
    case Holder::color:
    case Holder::color_font:
    case Holder::rp:
    case Holder::alarm_date_format:
    case Holder::alarm_time_format:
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
    case Holder::notify:
        m_customize.desktopNotification->setChecked(value == 1);
        return;
    case Holder::heads_up:
        // A lead Customize does not offer leaves it as it was.
        if (const int i = m_customize.headsUpCombo->findData(value); i >= 0)
            m_customize.headsUpCombo->setCurrentIndex(i);
        return;
    case Holder::check_start:
    case Holder::hide:
    case Holder::font:
    case Holder::color:
    case Holder::color_font:
    case Holder::rp:
    case Holder::alarm_date_format:
    case Holder::alarm_time_format:
        break;
    }
    WrongHolder("an integer");
}

} // namespace belvarin
