/*
 * Derives a hero's battle numbers from its ratings, type and level. The type picks three growth
 * factors, which the damage, hit point and spell formulas scale by level; range, speeds and
 * animations depend on no level. Nothing is cached, so a changed rating shows at the next call.
 * Several formulas divide whole numbers, so neighbouring ratings can give equal results.
 */
#include "records/HeroStats.h"

namespace {

struct Multipliers {
    float attack;
    float hitPoints;
    float spellPower;
};

// Balanced and Pet share the default row.
Multipliers MultipliersOf(Common::HeroType type) {
    switch (type) {
    case Common::HeroType::Guardian: return {HeroStats::weakMult, HeroStats::strongMult, 0.022f};
    case Common::HeroType::Mage: return {HeroStats::weakMult, HeroStats::weakMult, 0.07f};
    case Common::HeroType::Sweeper: return {HeroStats::strongMult, HeroStats::weakMult, 0.01f};
    default: return {HeroStats::balencedMult, HeroStats::balencedMult, 0.022f};
    }
}

} // namespace

int HeroStats::Grade(int rating) {
    return rating < 4 ? 0 : rating < 8 ? 1 : 2;
}

bool HeroStats::IsPet() const {
    return IsPetId(id);
}

// The avatar's id is the boundary itself, and IsPetId asks for more than that, so the avatar is
// not a pet and GetTroopId returns its id unchanged.
bool HeroStats::IsAvatar() const {
    return id == petIdAddition;
}

int HeroStats::GetTroopId() const {
    return IsPet() ? id - petIdAddition : id;
}

// Rounds down: a price of 5 gives 7.
int HeroStats::GetCompletionPrice() const {
    return static_cast<int>(price * 1.5);
}

float HeroStats::GetAttackPowerMult() const {
    return MultipliersOf(heroType).attack;
}

float HeroStats::GetHPMult() const {
    return MultipliersOf(heroType).hitPoints;
}

float HeroStats::GetSpellPowerMult() const {
    return MultipliersOf(heroType).spellPower;
}

// The division drops the remainder, so ratings 1 and 2 gain nothing from levels. A balanced hero
// with attack 5 at level 10 gets (1.04 * 10 * 1 + 5) * 2.2 = 33.88.
float HeroStats::GetDamagePerAttack(int lvl) const {
    return (GetAttackPowerMult() * (lvl * (baseAttack / 3)) + baseAttack) * 2.2f;
}

float HeroStats::GetDamagePerSecond(int lvl) const {
    return GetDamagePerAttack(lvl) / GetTimeBetweenBetweenAttacks();
}

// Proportional to the level, so level 0 would have no hit points. Dividing by 3.0f keeps the
// fraction that a whole-number division would lose at levels 1 and 2.
float HeroStats::GetHP(int lvl) const {
    return lvl / 3.0f * GetHPMult() * baseHp * 35 * 0.5f;
}

float HeroStats::GetSpellPower(int lvl) const {
    return GetSpellPowerMult() * lvl + baseSpellPower / 2;
}

// A higher rating shortens the wait: 1 gives 2.725 seconds and 10 gives 0.3625. The result is
// positive only for ratings up to 11, and GetDamagePerSecond divides by it.
float HeroStats::GetTimeBetweenBetweenAttacks() const {
    return (11 - baseAttackSpeed) * 0.25f * 1.05f + 0.1f;
}

// Moves in whole steps: ratings 1 to 3 reach 1, 4 to 6 reach 2, and 7 reaches 3.
float HeroStats::GetAttackRange() const {
    return static_cast<int>(baseRange / 3.5) + 1;
}

int HeroStats::GetMovementSpeed() const {
    return static_cast<int>(baseMovementSpeed * 0.4 + 8);
}

Common::TroopType HeroStats::GetTroopType() const {
    return IsRanged() ? Common::TroopType::Range : Common::TroopType::Melee;
}

std::string HeroStats::GetIdleAnimation() const {
    return isFlying ? "flying-idle" : "idle";
}

std::string HeroStats::GetWalkingAnimation() const {
    return isFlying ? "flying-walk" : "walk";
}

std::string HeroStats::GetSpellAnimation() const {
    return fmt::format("spell-cast {}", 1 + Grade(baseSpellPower));
}

// Counts the thresholds already reached, the current level included: with 20 and 40, level 19 is
// evolution 1 and level 20 is evolution 2.
int HeroStats::GetEvolutionNum(int lvl) const {
    return 1 + static_cast<int>(std::ranges::count_if(evolutionLvls, [&](int at) { return at <= lvl; }));
}

std::string HeroStats::GetEvolution(int lvl) const {
    return std::to_string(GetEvolutionNum(lvl));
}

// Takes the first higher entry, not the smallest, so the thresholds must be in ascending order.
int HeroStats::GetNextEvoLvl(int lvl) const {
    const auto next = std::ranges::find_if(evolutionLvls, [&](int at) { return at > lvl; });
    return next == evolutionLvls.end() ? 0 : *next;
}

bool HeroStats::JustEvolved(int lvl) const {
    return std::ranges::find(evolutionLvls, lvl) != evolutionLvls.end();
}
