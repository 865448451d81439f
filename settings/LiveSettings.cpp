#include "settings/LiveSettings.h"

#include "settings/Colors.h"

#include <algorithm>

namespace belvarin {

PlainLiveSettings::PlainLiveSettings()
{
    for (const auto& c : kColorIdentifiers) {
        color.items.emplace_back(c.text);
        color_font.items.emplace_back(c.text);
    }
    font.items = {"DejaVu Sans", "Tahoma"};
}

bool PlainLiveSettings::IsTicked(Holder box) const
{
    return box == Holder::check_start ? check_start : box == Holder::hide ? hide : rp;
}

void PlainLiveSettings::Tick(Holder box)
{
    (box == Holder::check_start ? check_start : box == Holder::hide ? hide : rp) = true;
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
    return holder == Holder::alphab ? alphab : holder == Holder::Left ? left : top;
}

void PlainLiveSettings::SetInteger(Holder holder, int value)
{
    if (holder == Holder::Left) {
        left = value;
    } else if (holder == Holder::Top) {
        top = value;
    } else {
        const int clamped = std::clamp(value, 0, 255);
        if (clamped == alphab)
            return;
        alphab = clamped;
        if (alphabChange)
            alphabChange(clamped);
    }
}

PlainLiveSettings::Combo& PlainLiveSettings::ComboOf(Holder combo)
{
    return combo == Holder::font ? font : combo == Holder::color ? color : color_font;
}

const PlainLiveSettings::Combo& PlainLiveSettings::ComboOf(Holder combo) const
{
    return combo == Holder::font ? font : combo == Holder::color ? color : color_font;
}

} // namespace belvarin
