#pragma once

#include <string>
#include <string_view>

/// Keeps credentials and personal details out of logs and analytics.

/// What stands in the place of a secret.
inline constexpr std::string_view MaskedValue = "masked-value";

/// Replaces tokens, e-mail addresses, class codes in addresses, the values of JSON members and query fields whose names
/// mark them as passwords, names, codes or keys, and whatever was given to RememberSecret. Takes any text.
std::string MaskSecrets(std::string_view text);

/// Has a value, such as the player's name or class code, masked wherever it stands as a word from now on.
void RememberSecret(std::string_view value);

/// An address cut down to its route, for grouping failures: no query, and no ids.
std::string MaskUrl(std::string_view url);
