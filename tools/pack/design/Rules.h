#pragma once

#include "pack/design/Design.h"

namespace pack {

/// Refuses design data that the game would trip over, or in which a child could get stuck. `sounds` are the names of
/// the sounds that exist.
void CheckRules(const Design& design, const std::set<std::string>& sounds);

} // namespace pack
