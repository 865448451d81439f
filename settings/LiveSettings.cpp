#include "settings/LiveSettings.h"

#include "settings/Colors.h"
#include "settings/Settings.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace belvarin {

namespace {

// The member of a holder the settings table gives this kind; a row added without a member is a
// mistake of the program, not of the stored values.
template <class T> T& Member(Holder holder, std::initializer_list<std::pair<Holder, T*>> members)
{
    for (const auto& [h, member] : members)
        if (h == holder)
            return *member;
    throw std::logic_error("a holder without a member");
}

} // namespace

const std::string& LiveSettings::Remembered(Holder holder) const
{
    if (holder == Holder::alarm_date_format)
        return m_remembered[0];
    if (holder == Holder::alarm_time_format)
        return m_remembered[1];
    throw std::invalid_argument("not a holder of a remembered text");
}

void LiveSettings::Remember(Holder holder, std::string text)
{
    const_cast<std::string&>(Remembered(holder)) = std::move(text);
}

PlainLiveSettings::PlainLiveSettings()
    : alphab(SettingOf(Holder::alphab).initial), left(SettingOf(Holder::Left).initial),
      top(SettingOf(Holder::Top).initial), snooze(SettingOf(Holder::snooze).initial),
      volume(SettingOf(Holder::volume).initial), fade_in(SettingOf(Holder::fade_in).initial),
      ring_limit(SettingOf(Holder::ring_limit).initial), notify(SettingOf(Holder::notify).initial),
      heads_up(SettingOf(Holder::heads_up).initial)
{
    for (const auto& c : kColorIdentifiers) {
        color.items.emplace_back(c.text);
        color_font.items.emplace_back(c.text);
    }
    font.items = {"DejaVu Sans", "Tahoma"};
}

bool& PlainLiveSettings::BoxOf(Holder box)
{
    RequireHolderKind(box, {HolderKind::CheckBox}, "a tick");
    return Member(box, {std::pair{Holder::check_start, &check_start},
                        {Holder::hide, &hide},
                        {Holder::rp, &rp},
                        {Holder::pause_media, &pause_media}});
}

bool PlainLiveSettings::IsTicked(Holder box) const
{
    return const_cast<PlainLiveSettings*>(this)->BoxOf(box);
}

void PlainLiveSettings::Tick(Holder box)
{
    BoxOf(box) = true;
}

int PlainLiveSettings::FindItem(Holder combo, const std::string& text) const
{
    return FindItemIgnoringCase(ComboOf(combo).items, text);
}

void PlainLiveSettings::SelectItem(Holder combo, int index)
{
    Combo& c = ComboOf(combo);
    c.selected = index >= 0 && index < static_cast<int>(c.items.size()) ? index : -1;
}

std::string PlainLiveSettings::ItemText(Holder combo) const
{
    const Combo& c = ComboOf(combo);
    return c.selected < 0 ? std::string() : c.items[c.selected];
}

int& PlainLiveSettings::IntegerOf(Holder holder)
{
    RequireHolderKind(holder, {HolderKind::Integer, HolderKind::Position}, "an integer");
    return Member(holder, {std::pair{Holder::alphab, &alphab},
                           {Holder::Left, &left},
                           {Holder::Top, &top},
                           {Holder::snooze, &snooze},
                           {Holder::volume, &volume},
                           {Holder::fade_in, &fade_in},
                           {Holder::ring_limit, &ring_limit},
                           {Holder::notify, &notify},
                           {Holder::heads_up, &heads_up}});
}

int PlainLiveSettings::Integer(Holder holder) const
{
    return const_cast<PlainLiveSettings*>(this)->IntegerOf(holder);
}

void PlainLiveSettings::SetInteger(Holder holder, int value)
{
    int& held = IntegerOf(holder);
    if (holder == Holder::snooze) {
        if (IsSnoozeChoice(value))
            held = value;
        return;
    }
    if (holder == Holder::volume) {
        held = std::clamp(value, 0, 100);
        return;
    }
    if (holder == Holder::notify) {
        held = value == 1 ? 1 : 0;
        return;
    }
    if (holder == Holder::heads_up) {
        if (IsHeadsUpChoice(value))
            held = value;
        return;
    }
    if (holder == Holder::fade_in || holder == Holder::ring_limit) {
        if (holder == Holder::fade_in ? IsFadeInChoice(value) : IsRingLimitChoice(value))
            held = value;
        return;
    }
    if (holder != Holder::alphab) {
        held = value;
        return;
    }
    const int level = AlphaLevel(value);
    if (level == held)
        return;
    held = level;
    if (onAlphaChange)
        onAlphaChange(level);
}

std::string PlainLiveSettings::Text(Holder holder) const
{
    RequireHolderKind(holder, {HolderKind::Text}, "a text");
    return Member(holder, {std::pair{Holder::sound_file, &sound_file}});
}

void PlainLiveSettings::SetText(Holder holder, const std::string& text)
{
    RequireHolderKind(holder, {HolderKind::Text}, "a text");
    Member(holder, {std::pair{Holder::sound_file, &sound_file}}) = text;
}

PlainLiveSettings::Combo& PlainLiveSettings::ComboOf(Holder combo)
{
    return const_cast<Combo&>(std::as_const(*this).ComboOf(combo));
}

const PlainLiveSettings::Combo& PlainLiveSettings::ComboOf(Holder combo) const
{
    RequireHolderKind(combo, {HolderKind::ComboBox}, "items");
    return Member(
        combo, {std::pair{Holder::font, &font}, {Holder::color, &color}, {Holder::color_font, &color_font}});
}

} // namespace belvarin
