#pragma once

#include "engine/math/Color.h"
#include "records/Common.h"

#include <string>

/// The names of the icons that stand for kinds of reward, hero and spell.
namespace SpriteManager {

inline constexpr auto numOfAttackReward = "challenge";
inline constexpr auto percentOfResourceReward = "refill";
inline constexpr auto numOfVevadaReward = "aurora";
inline constexpr auto rAroz = "vuviro";
inline constexpr auto petIcon = "paw";
inline constexpr auto heroIcon = "hero";
inline constexpr auto xpIcon = "xp";

/// These give the empty name for a value that has no icon.
std::string GetHeroType(Common::HeroType heroType);
std::string GetSpellType(Common::SpellType spellType);
std::string GetTierGem(int tier);

} // namespace SpriteManager

namespace ColorManager {

/// White for a value that is no hero type.
Color GetHeroTypeColor(Common::HeroType heroType);

} // namespace ColorManager

namespace PrefabManager {

/// The name of the built-in art that plays on whatever a spell hits; empty for SpellType::None.
std::string GetSpellEffect(Common::SpellType spellType);

} // namespace PrefabManager

namespace SkeletonConstants {

/// The built-in art of a reward box, whose skins are named by the box's id.
inline constexpr auto LootBoxSkeleton = "rewards/chest";

} // namespace SkeletonConstants
