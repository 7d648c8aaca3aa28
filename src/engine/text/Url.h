#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// Putting values into addresses and forms, and taking them out again.

using FormFields = std::vector<std::pair<std::string, std::string>>;

/// Makes any text safe as one path segment or one query value. "." and ".." are escaped too.
std::string PercentEncode(std::string_view value);
/// A stray "%" is kept, and so is "+".
std::string PercentDecode(std::string_view text);

/// "a=1&b=two%20words", for a query or a form body.
std::string EncodeForm(const FormFields& fields);
/// Reads "+" as a space.
FormFields DecodeForm(std::string_view text);

/// In lower case; empty when the address has none.
std::string UrlScheme(std::string_view url);
