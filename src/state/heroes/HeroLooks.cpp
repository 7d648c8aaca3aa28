// The poses of a hero that depend on the signed-in player: the avatar strikes with the power it wears.

#include "records/HeroStats.h"
#include "state/DataBaseManager.h"

std::string HeroStats::GetAttackAnimation() const {
    if (IsAvatar()) return DataBaseManager::GetAvatarData().power;
    if (IsPet()) return "attack";
    const int weakest = isFlying ? 16 : IsRanged() ? 13 : 10;
    return fmt::format("attack {}", weakest + Grade(baseAttack));
}

std::string HeroStats::GetShowCaseAttack() const {
    return heroType == Common::HeroType::Mage ? GetSpellAnimation() : GetAttackAnimation();
}
