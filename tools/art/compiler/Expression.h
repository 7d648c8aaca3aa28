#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "art/compiler/Scoped.h"

namespace art {

/// What expressions can see. Every value is text; some of it reads as a number.
struct Environment {
    Scoped<std::string> variables;
    uint32_t randomState = 1;
};

/// Fills in every `$name` and `{expression}`.
std::string Expand(std::string_view text, Environment& environment);
/// False for 0, "none" and the empty text.
bool IsTrue(std::string_view expression, Environment& environment);

std::optional<float> ReadNumber(std::string_view text);
/// A mistake when the text is no number.
float Number(std::string_view text);
std::string Print(double number);
/// The pieces between commas and spaces.
std::vector<std::string> Pieces(std::string_view text);
std::vector<float> Numbers(std::string_view text);

} // namespace art
