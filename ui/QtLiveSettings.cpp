#include "ui/QtLiveSettings.h"

#include "settings/Settings.h"
#include "ui/AlarmWindow.h"
#include "ui/CustomizeDialog.h"
#include "ui/SoundGroup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSlider>

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <utility>

namespace belvarin {

namespace {

// The control of a holder the settings table gives this kind.
template <class T> T* Member(Holder holder, std::initializer_list<std::pair<Holder, T*>> members)
{
    for (const auto& [h, member] : members)
        if (h == holder)
            return member;
    throw std::logic_error("a holder without a control");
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
    RequireHolderKind(h, {HolderKind::CheckBox}, "a tick");
    return Member(h, {std::pair{Holder::check_start, m_customize.startAtLogin},
                      {Holder::hide, m_customize.hideOnClose},
                      {Holder::rp, m_customize.rememberPosition},
                      {Holder::pause_media, m_customize.soundGroup->pauseMedia}});
}

QComboBox* QtLiveSettings::Combo(Holder h) const
{
    RequireHolderKind(h, {HolderKind::ComboBox}, "items");
    return Member(h, {std::pair{Holder::font, m_customize.fontCombo},
                      {Holder::color, m_customize.windowColorCombo},
                      {Holder::color_font, m_customize.fontColorCombo}});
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
    RequireHolderKind(holder, {HolderKind::Integer, HolderKind::Position}, "an integer");
    if (holder == Holder::alphab)
        return m_customize.translucencySlider->value();
    if (holder == Holder::snooze)
        return m_alarmWindow.SnoozeMinutes();
    if (holder == Holder::notify)
        return m_customize.desktopNotification->isChecked() ? 1 : 0;
    if (holder == Holder::heads_up)
        return m_customize.headsUpCombo->currentData().toInt();
    if (holder == Holder::volume)
        return m_customize.soundGroup->Volume();
    if (holder == Holder::fade_in)
        return m_customize.soundGroup->FadeInSeconds();
    if (holder == Holder::ring_limit)
        return m_customize.soundGroup->RingLimitMinutes();
    return holder == Holder::Left ? m_alarmWindow.Left() : m_alarmWindow.Top();
}

void QtLiveSettings::SetInteger(Holder holder, int value)
{
    RequireHolderKind(holder, {HolderKind::Integer, HolderKind::Position}, "an integer");
    if (holder == Holder::alphab)
        m_customize.translucencySlider->setValue(AlphaLevel(value)); // the slider signals only a change
    else if (holder == Holder::snooze)
        m_alarmWindow.SetSnoozeMinutes(value);
    else if (holder == Holder::volume)
        m_customize.soundGroup->SetVolume(std::clamp(value, 0, 100));
    else if (holder == Holder::fade_in)
        m_customize.soundGroup->SetFadeInSeconds(value);
    else if (holder == Holder::ring_limit)
        m_customize.soundGroup->SetRingLimitMinutes(value);
    else if (holder == Holder::notify)
        m_customize.desktopNotification->setChecked(value == 1);
    else if (holder == Holder::heads_up) {
        // A lead Customize does not offer leaves it as it was.
        if (const int i = m_customize.headsUpCombo->findData(value); i >= 0)
            m_customize.headsUpCombo->setCurrentIndex(i);
    } else if (holder == Holder::Left)
        m_alarmWindow.SetLeft(value);
    else
        m_alarmWindow.SetTop(value);
}

std::string QtLiveSettings::Text(Holder holder) const
{
    RequireHolderKind(holder, {HolderKind::Text}, "a text");
    return m_customize.soundGroup->File();
}

void QtLiveSettings::SetText(Holder holder, const std::string& text)
{
    RequireHolderKind(holder, {HolderKind::Text}, "a text");
    m_customize.soundGroup->SetFile(text);
}

} // namespace belvarin
