/*
 * Turns hexadecimal text into a color by reading all digits as one number and letting their count
 * choose the layout.
 */
#include "engine/math/Color.h"

#include <charconv>

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    switch (text.size()) {
    // Doubles each digit: 0xabc spreads to 0x0a0b0c, and times 0x11 that is 0xaabbcc.
    case 3: return Rgb(((value & 0xf00) << 8 | (value & 0xf0) << 4 | (value & 0xf)) * 0x11);
    case 6: return Rgb(value);
    case 8: return Rgb(value >> 8).WithAlpha(float(value & 255) / 255);
    default: return std::nullopt;
    }
}
