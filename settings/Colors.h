#pragma once

#include <array>
#include <string>

namespace belvarin {

struct ColorIdentifier
{
    const char* text;
    int red, green, blue;
};

// The sixteen colour choices, in list order, as the colour combo boxes show and the store keeps them.
inline constexpr std::array<ColorIdentifier, 16> kColorIdentifiers{{
    {"clBlack", 0, 0, 0},
    {"clMaroon", 128, 0, 0},
    {"clGreen", 0, 128, 0},
    {"clOlive", 128, 128, 0},
    {"clNavy", 0, 0, 128},
    {"clPurple", 128, 0, 128},
    {"clTeal", 0, 128, 128},
    {"clGray", 128, 128, 128},
    {"clSilver", 192, 192, 192},
    {"clRed", 255, 0, 0},
    {"clLime", 0, 255, 0},
    {"clYellow", 255, 255, 0},
    {"clBlue", 0, 0, 255},
    {"clFuchsia", 255, 0, 255},
    {"clAqua", 0, 255, 255},
    {"clWhite", 255, 255, 255},
}};

// 0xRRGGBB of an identifier (exact text), or -1 for one that names no colour.
int ColorValue(const std::string& identifier);

// The first index whose text equals text without regard to ASCII case, or -1.
template <typename Items> int FindItemIgnoringCase(const Items& items, const std::string& text);

bool EqualsIgnoringCase(const std::string& a, const std::string& b);

// The contrast of two colours (0xRRGGBB) as the web's accessibility guidelines measure it: 1 for
// equal ones to 21 for black on white.
double ContrastRatio(int a, int b);
// Whether a colour is nearer black than white to the eye (below the luminance midway in contrast).
bool IsDark(int rgb);
// `rgb` for a text on `background` when it reads there (a contrast of at least 4.5), else `rgb`
// mixed towards white or black, whichever stands out more from the background, just until it does.
int ReadableOn(int rgb, int background);

template <typename Items> int FindItemIgnoringCase(const Items& items, const std::string& text)
{
    int i = 0;
    for (const auto& item : items) {
        if (EqualsIgnoringCase(std::string(item), text))
            return i;
        ++i;
    }
    return -1;
}

} // namespace belvarin
