#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Everyday operations on UTF-8 text. Case and white space are those of ASCII.

std::string Trim(std::string_view text);
std::string TrimStart(std::string_view text, std::string_view characters = " \t\n\v\f\r");
std::string TrimEnd(std::string_view text, std::string_view characters = " \t\n\v\f\r");
/// Empty, or white space alone.
bool IsBlank(std::string_view text);
/// One or more decimal digits and nothing else.
bool IsDigits(std::string_view text);

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

bool Contains(std::string_view text, std::string_view part);
bool ContainsIgnoreCase(std::string_view text, std::string_view part);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// Keeps empty pieces, so there is always at least one.
std::vector<std::string> Split(std::string_view text, std::string_view separator);
std::vector<std::string> Split(std::string_view text, char separator);
std::vector<std::string> SplitNonEmpty(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
