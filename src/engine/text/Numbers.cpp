/*
 * Turns numbers and truth values into text and back, and rounds doubles to int. The number parsers
 * share one template, which accepts a text whole or not at all. The int conversions round first
 * and leave saturation and NaN to TruncateToInt.
 */
#include "engine/text/Numbers.h"

#include "engine/text/Strings.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>

namespace {

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    std::string digits = Trim(text);
    // from_chars takes no plus sign. "+-5" keeps its plus and so fails.
    if (digits.starts_with('+') && !digits.starts_with("+-")) digits.erase(0, 1);
    Number value{};
    const char* end = digits.data() + digits.size();
    const auto result = std::from_chars(digits.data(), end, value);
    // Rejects values out of range, trailing text as in "12px", and the "inf" and "nan" that
    // from_chars reads as floating point.
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

} // namespace

std::string FormatN0(double value) {
    std::string text = FormatFixed(value, 0);
    const int firstDigit = text.starts_with('-') ? 1 : 0;
    // Inserts from the right, so earlier positions stay valid. "-500" gets no comma, since its
    // position 1 is not beyond the first digit.
    for (int at = static_cast<int>(text.size()) - 3; at > firstDigit; at -= 3) text.insert(at, ",");
    return text;
}

std::string FormatFixed(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    const double rounded = std::round(value * scale) / scale;
    // Replaces negative zero, so -0.4 without decimals gives "0" and not "-0".
    return fmt::format("{:.{}f}", rounded == 0 ? 0.0 : rounded, decimals);
}

std::string FormatFloat(float value) {
    return fmt::format("{}", value);
}

std::string FormatDouble(double value) {
    return fmt::format("{}", value);
}

std::string FormatBool(bool value) {
    return value ? "True" : "False";
}

double RoundHalfEven(double value) {
    // nearbyint follows the current rounding mode, which by default sends halves to even.
    return std::nearbyint(value);
}

double RoundHalfEven(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return RoundHalfEven(value * scale) / scale;
}

int RoundToInt(double value) {
    return TruncateToInt(RoundHalfEven(value));
}

int FloorToInt(double value) {
    return TruncateToInt(std::floor(value));
}

int CeilToInt(double value) {
    return TruncateToInt(std::ceil(value));
}

int TruncateToInt(double value) {
    // NaN needs its own case, as clamp would pass it on to the cast.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, INT_MIN, INT_MAX));
}

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return Parse<std::int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return Parse<float>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return Parse<double>(text);
}

std::optional<bool> ParseBool(std::string_view text) {
    const std::string word = ToLower(Trim(text));
    if (word != "true" && word != "false") return std::nullopt;
    return word == "true";
}
