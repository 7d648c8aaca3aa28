#pragma once

#include "engine/math/Vector.h"
#include "records/Common.h"
#include "records/RewardBoxData.h"

#include <string>
#include <vector>

/// The catalogue of buildings, walls, traps, obstacles, decorations and reward boxes. Sounds, sprites and templates are
/// given by name; an empty name means there is none.
struct ItemsCollection {
    /// One level of a building.
    struct Configuration {
        int level = 1;
        float damagePerSecond = 0;
        float damagePerAttack = 0;
        /// On the Vizidu Vuzi: how many buildings and walls the base may hold.
        int buildingCapacity = 0;
        int wallCapacity = 0;
        int troopCapacity = 0;
        float hitPoints = 0;
        /// Per 60 game minutes.
        float productionRate = 0;
        int goldCapacity = 0;
        int elixirCapacity = 0;
        int buildCost = 0;
        Common::Resource costResource = Common::Resource::Gold;
        /// Game minutes to reach this level.
        int buildPoints = 0;
        int xpGained = 0;
        int townHallRequired = 1;
    };

    struct DefenseConfiguration {
        float range = 0;
        float attackSpeedSecs = 0;
        Common::DamageType damageType = Common::DamageType::None;
        float splashRange = 0;
        Common::TroopLocationType troopTypeTargeted = Common::TroopLocationType::None;
        std::string bulletsprite;
        std::string ProjectilePrefab;
        Vector3 bulletSpawnPos{};
        Vector3 bulletScale{0.1f, 0.1f, 0};
        float waitToSpawnProj = 0;
        float attackTimeScale = 1;
    };

    struct ItemData {
        struct PreferredTarget {
            Common::TroopType troopType = Common::TroopType::None;
            float damageMultiplier = 0;
        };

        struct BuildingSounds {
            std::string Collect;
            std::string Grab;
            std::string ConstructionBegin;
            std::string Attack;
            std::string Bullet;
            std::string Destroyed;
            std::string Complete;
        };

        int id = 0;
        std::string name;
        Common::KeyBuildingType keyBuildingType = Common::KeyBuildingType::None;
        Common::BuildingType buildingType = Common::BuildingType::None;
        DefenseConfiguration defenseConfig;
        PreferredTarget preferredTarget;
        Common::Resource resource = Common::Resource::None;
        int gridSize = 4;
        Vector3 skeletonScale{0.22f, 0.22f, 0.22f};
        Vector3 skeletonPos{0, -30, 0};
        /// Never empty in a loaded catalogue.
        std::vector<Configuration> levelConfigs;
        std::vector<int> maxAmountPerTownhallLvl;
        BuildingSounds buildingSounds;
        std::string description;
        bool showInShop = true;
        float showInShopVersion = 0;
        std::string SplashTile;
        bool requiresBuilder = false;
        Common::StepSets helpSet = Common::StepSets::NONE;

        /// Levels count from 1. One that does not exist gives the first.
        const Configuration& GetLevel(int level) const;
        const Configuration& GetCorrectLevel() const;
        const Configuration& GetHighestLevel() const { return levelConfigs.back(); }
        std::string GetAnalyticsId() const;
        std::string GetBuildingTypeString() const;
        Common::ShopCategory GetShopCategory() const;
        /// The lowest level of the Vizidu Vuzi that allows more than `currentAmount` of these, or -1.
        int GetNextVCLvlToBuild(int currentAmount) const;
        bool ShouldShowInShop() const;
    };

    std::vector<ItemData> list;
    std::vector<RewardBoxData> rewardBoxes;
};
