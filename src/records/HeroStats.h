#pragma once

#include "records/TroopCollection.h"

/// One hero, pet or the avatar in the server's roster. Heroes have no level tables: their battle numbers follow from
/// six ratings, their type and their level. The defaults stand in for an entry that is missing.
struct HeroStats {
    static constexpr float weakMult = 1.025f;
    static constexpr float balencedMult = 1.04f;
    static constexpr float strongMult = 1.065f;
    /// Heroes lie below this id, the avatar is this id, and a pet is this plus its troop id.
    static constexpr int petIdAddition = 10000;
    static constexpr bool IsPetId(int heroId) { return heroId > petIdAddition; }
    /// 0 for a weak rating, 1 for a middling and 2 for a strong one.
    static int Grade(int rating);

    std::string name;
    int id = 0;
    int tier = 0;
    Common::HeroType heroType = Common::HeroType::Balanced;
    int baseAttack = 1;
    int baseHp = 1;
    int baseSpellPower = 1;
    int baseRange = 1;
    int baseMovementSpeed = 1;
    int baseAttackSpeed = 1;
    bool isFlying = false;
    int maxLvl = 99;
    std::vector<int> evolutionLvls;
    /// None for a hero who fights.
    Common::SpellType spellType = Common::SpellType::Lightning;
    TroopCollection::PreferredTarget preferredTarget;
    bool isSeasonPet = false;
    int price = 1;

    bool IsPet() const;
    bool IsAvatar() const;
    int GetTroopId() const;
    /// What the missing piece of a half-owned hero costs, in VUviro.
    int GetCompletionPrice() const;

    float GetAttackPowerMult() const;
    float GetHPMult() const;
    float GetSpellPowerMult() const;
    float GetDamagePerAttack(int lvl) const;
    float GetDamagePerSecond(int lvl) const;
    float GetHP(int lvl) const;
    float GetSpellPower(int lvl) const;
    float GetTimeBetweenBetweenAttacks() const;
    float GetAttackRange() const;
    int GetMovementSpeed() const;
    float GetAttackSpeed() const { return static_cast<float>(baseAttackSpeed); }
    bool IsRanged() const { return baseRange > 5; }
    Common::TroopType GetTroopType() const;

    std::string GetAttackAnimation() const;
    std::string GetIdleAnimation() const;
    std::string GetWalkingAnimation() const;
    std::string GetSpellAnimation() const;
    std::string GetShowCaseAttack() const;

    int GetEvolutionNum(int lvl) const;
    /// The evolution as text, which names a pet's skin.
    std::string GetEvolution(int lvl) const;
    /// 0 when there is no further evolution.
    int GetNextEvoLvl(int lvl) const;
    bool JustEvolved(int lvl) const;
};

BOOST_DESCRIBE_STRUCT(HeroStats, (),
                      (name, id, tier, heroType, baseAttack, baseHp, baseSpellPower, baseRange, baseMovementSpeed,
                       baseAttackSpeed, isFlying, maxLvl, evolutionLvls, spellType, preferredTarget, isSeasonPet,
                       price))
