#include "settings/Colors.h"

#include <algorithm>
#include <cmath>

#include <cctype>

namespace belvarin {

int ColorValue(const std::string& identifier)
{
    for (const auto& c : kColorIdentifiers)
        if (identifier == c.text)
            return (c.red << 16) | (c.green << 8) | c.blue;
    return -1;
}

namespace {

double Luminance(int rgb)
{
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(rgb >> 16 & 0xff) + 0.7152 * channel(rgb >> 8 & 0xff) +
           0.0722 * channel(rgb & 0xff);
}

int Mix(int from, int to, double share)
{
    int mixed = 0;
    for (int shift : {16, 8, 0}) {
        const int a = from >> shift & 0xff;
        const int b = to >> shift & 0xff;
        mixed |= static_cast<int>(std::lround(a + (b - a) * share)) << shift;
    }
    return mixed;
}

} // namespace

double ContrastRatio(int a, int b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool IsDark(int rgb)
{
    return ContrastRatio(rgb, 0xffffff) > ContrastRatio(rgb, 0x000000);
}

int ReadableOn(int rgb, int background)
{
    constexpr double kReadable = 4.5;
    if (ContrastRatio(rgb, background) >= kReadable)
        return rgb;
    const int towards =
        ContrastRatio(0xffffff, background) >= ContrastRatio(0x000000, background) ? 0xffffff : 0;
    for (int step = 1; step <= 20; ++step)
        if (const int mixed = Mix(rgb, towards, step / 20.0); ContrastRatio(mixed, background) >= kReadable)
            return mixed;
    return towards;
}

bool EqualsIgnoringCase(const std::string& a, const std::string& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

} // namespace belvarin
