#pragma once

#include "sim/Battle.h"

struct SceneData;

/// Battles as the game makes them: with the catalogues that it downloaded, the star thresholds of its version
/// document and the hero service's roster.
namespace battle {

/// The defender's base with the game's catalogues and hero roster.
Setup ForBase(const SceneData& defender, std::vector<TroopData> army, std::uint64_t seed);
/// A stored attack's base, the units it used and its seed, for watching it again.
Setup ForRecord(const AttackRecord& record);

} // namespace battle
