#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// Numbers and truth values as text, the same whatever the system's locale.

/// Grouped thousands and no decimals: 12500 gives "12,500". Halves round away from zero.
std::string FormatN0(double value);
/// A fixed number of decimals, with halves rounded away from zero.
std::string FormatFixed(double value, int decimals);
/// The shortest text that reads back as the same value: "0.1", "45".
std::string FormatFloat(float value);
std::string FormatDouble(double value);
/// "True" or "False".
std::string FormatBool(bool value);

/// Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
double RoundHalfEven(double value);
double RoundHalfEven(double value, int decimals);

/// These saturate at the ends of int and turn NaN into 0, where a cast would be undefined. RoundToInt rounds halves to
/// even.
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);
int TruncateToInt(double value);

/// The whole text must be the number, apart from white space around it and a leading plus.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
/// "true" or "false" in any case.
std::optional<bool> ParseBool(std::string_view text);
