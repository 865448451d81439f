#include "settings/LiveSettings.h"

#include "settings/Colors.h"
#include "settings/Settings.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace belvarin {

namespace {

[[noreturn]] void WrongHolder(const char* kind)
{
    throw std::invalid_argument(std::string("not a holder of ") + kind);
}

} // namespace

const std::string& LiveSettings::Remembered(Holder holder) const
{
    if (holder == Holder::alarm_date_format)
        return m_remembered[0];
    if (holder == Holder::alarm_time_format)
        return m_remembered[1];
    WrongHolder("a remembered text");
}

void LiveSettings::Remember(Holder holder, std::string text)
{
    const_cast<std::string&>(Remembered(holder)) = std::move(text);
}

PlainLiveSettings::PlainLiveSettings()
    : alphab(SettingOf(Holder::alphab).initial), left(SettingOf(Holder::Left).initial),
      top(SettingOf(Holder::Top).initial), snooze(SettingOf(Holder::snooze).initial),
      notify(SettingOf(Holder::notify).initial), heads_up(SettingOf(Holder::heads_up).initial)
{
    for (const auto& c : kColorIdentifiers) {
        color.items.emplace_back(c.text);
        color_font.items.emplace_back(c.text);
    }
    font.items = {"DejaVu Sans", "Tahoma"};
}

bool& PlainLiveSettings::BoxOf(Holder box)
{
    switch (box) {
    case Holder::check_start:
        return check_start;
    case Holder::hide:
        return hide;
    case Holder::rp:
        return rp;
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

int PlainLiveSettings::Integer(Holder holder) const
{
    switch (holder) {
    case Holder::alphab:
        return alphab;
    case Holder::Left:
        return left;
    case Holder::Top:
        return top;
    case Holder::snooze:
        return snooze;
    case Holder::notify:
        return notify;
    case Holder::heads_up:
        return heads_up;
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

void PlainLiveSettings::SetInteger(Holder holder, int value)
{
    switch (holder) {
    case Holder::Left:
        left = value;
        return;
    case Holder::Top:
        top = value;
        return;
    case Holder::snooze:
        if (IsSnoozeChoice(value))
            snooze = value;
        return;
    case Holder::notify:
        notify = value == 1 ? 1 : 0;
        return;
    case Holder::heads_up:
        if (IsHeadsUpChoice(value))
            heads_up = value;
        return;
    case Holder::alphab: {
        const int clamped = std::clamp(value, 0, 255);
        if (clamped == alphab)
            return;
        alphab = clamped;
        if (onAlphaChange)
            onAlphaChange(clamped);
        return;
    }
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

PlainLiveSettings::Combo& PlainLiveSettings::ComboOf(Holder combo)
{
    return const_cast<Combo&>(std::as_const(*this).ComboOf(combo));
}

const PlainLiveSettings::Combo& PlainLiveSettings::ComboOf(Holder combo) const
{
    switch (combo) {
    case Holder::font:
        return font;
    case Holder::color:
        return color;
    case Holder::color_font:
        return color_font;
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

} // namespace belvarin
