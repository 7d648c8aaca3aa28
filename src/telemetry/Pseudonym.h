#pragma once

#include <string>
#include <string_view>

/// What stands for a username or a class code in telemetry: the same for the same name in any case, and not to be
/// turned back without the configured key. Names are short enough to guess, so with no key there is no pseudonym.
std::string Pseudonym(std::string_view name);
