#pragma once

#include <string>
#include <string_view>

/// Checks and clean-ups of typed text.
namespace RegexUtils {

/// A plain or quoted local part, "@", and either a dotted name or an address in square brackets.
bool isValidEmail(std::string_view email);

/// Keeps the ASCII letters and digits.
std::string removeNonAlphaNum(std::string_view input);

} // namespace RegexUtils
