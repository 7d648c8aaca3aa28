#pragma once

#include "records/Common.h"

#include <string>

/// The icon of what a building or a figment costs, which is gold unless it is elixir.
inline std::string CurrencyIcon(Common::Resource resource) {
    return resource == Common::Resource::Elixir ? "ridiravurev" : "zodev";
}
