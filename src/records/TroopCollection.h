#pragma once

#include "engine/math/Vector.h"
#include "records/Common.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <string>
#include <vector>

struct HeroStats;

/// The catalogue of everything that walks: figments, builders, pets, the avatar and the troop that stands for heroes.
/// Sounds and projectiles are given by name; an empty name means there is none.
struct TroopCollection {
    /// The kind of building a unit goes for first.
    struct PreferredTarget {
        Common::BuildingType buildingType = Common::BuildingType::None;
        Common::KeyBuildingType keyBuildingType = Common::KeyBuildingType::None;
        float damageMultiplier = 0;
    };

    /// One level of a troop.
    struct Configuration {
        int level = 1;
        float damagePerSecond = 0;
        float damagePerAttack = 0;
        float splashRange = 0;
        float hitPoints = 0;
        float trainingCost = 0;
        std::int64_t researchCost = 0;
        int labLevelRequired = 0;
        /// In game minutes.
        int researchTime = 0;
        bool isAvatar = false;
        float spellPower = 0;

        float GetDamagePerSecond(float attackSpeed) const { return damagePerAttack / attackSpeed; }
        float GetDamagePerAttack() const { return damagePerAttack; }
        float GetHP() const { return hitPoints; }
    };

    struct ItemData {
        struct TroopSounds {
            std::string Deployed;
            std::string Defeated;
            std::string Attack;
            float attackVolume = 0.1f;
        };

        int id = 0;
        std::string name;
        std::string description;
        int housingSpace = 0;
        int movementSpeed = 0;
        float attackSpeedSecs = 0;
        int barracksLevelReq = 0;
        float attackRange = 0;
        int lvlsPerEvo = 0;
        int numberOfEvolutions = 0;
        int rarozPrice = 800;
        Common::Resource ResourceCost = Common::Resource::None;
        Common::TroopType troopType = Common::TroopType::None;
        Common::DamageType damageType = Common::DamageType::None;
        Common::TroopLocationType targetType = Common::TroopLocationType::None;
        PreferredTarget preferredTarget;
        int gridSize = 4;
        Vector3 skeletonScale{0.22f, 0.22f, 0.22f};
        Vector3 skeletonPos{0, -30, 0};
        /// Never empty in a loaded catalogue.
        std::vector<Configuration> levelConfigs;
        std::vector<int> trainTimePerBarracksNum;
        TroopSounds troopSounds;
        std::string ProjectilePrefab;
        Vector3 bulletSpawnPos{};
        float attackTimeScale = 1;
        float waitToSpawnProj = 0.1f;
        int showInShopVersion = 1;
        bool isPet = false;
        bool isAvatar = false;
        bool isFlying = false;
        bool alignAnimations = false;
        /// Set on the records that HeroManager builds.
        bool isHeroId = false;
        bool purchasable = true;
        std::string reasonForNotPurchasable;
        bool inShop = true;
        Common::SpellType spellType = Common::SpellType::None;
        /// A pet's story for each stage of its evolution.
        std::vector<std::string> stories;

        /// Levels count from 1. One that does not exist gives the nearest.
        const Configuration& GetLevel(int level) const;
        /// The level that the player has researched; only a replay uses `level`.
        const Configuration& GetCorrectLevel(int level) const;
        int GetCorrectLevelInt() const;
        const Configuration& GetHighestLevel() const { return levelConfigs.back(); }
        /// Game minutes for one unit, with the barracks that the player has.
        int GetTrainTime() const;
        int GetMaxTrainTime() const;
        bool ShouldShowInShop() const;
        bool IsHero() const { return isAvatar || isPet || isHeroId; }
        std::string GetAnalyticsId() const;
        void SetStatsFromHeroStats(const HeroStats& heroStats);
    };

    /// How what a `ProjectilePrefab` names flies.
    struct Projectile {
        std::string name;
        float bulletSpeed = 0;
        float rotateSpeed = 0;
    };

    std::vector<ItemData> list;
    std::vector<Projectile> projectiles;
};

BOOST_DESCRIBE_STRUCT(TroopCollection::PreferredTarget, (), (buildingType, keyBuildingType, damageMultiplier))
