#pragma once

#include "records/ItemsCollection.h"
#include "records/TroopCollection.h"

#include <boost/describe/class.hpp>

// The members of the building and troop catalogues as their files name them, for reading them with the typed reader.

BOOST_DESCRIBE_STRUCT(Vector3, (), (x, y, z))
BOOST_DESCRIBE_STRUCT(RewardBoxData::Tiers, (), (tier1, tier2, tier3, tier4))
BOOST_DESCRIBE_STRUCT(RewardBoxData, (),
                      (name, id, tiers, inStore, cost, costResource, skeletonDataAsset, spineSkin, spinePos,
                       spineScale))
BOOST_DESCRIBE_STRUCT(ItemsCollection::Configuration, (),
                      (level, damagePerSecond, damagePerAttack, buildingCapacity, wallCapacity, troopCapacity,
                       hitPoints, productionRate, goldCapacity, elixirCapacity, buildCost, costResource, buildPoints,
                       xpGained, townHallRequired))
BOOST_DESCRIBE_STRUCT(ItemsCollection::DefenseConfiguration, (),
                      (range, attackSpeedSecs, damageType, splashRange, troopTypeTargeted, bulletsprite,
                       ProjectilePrefab, bulletSpawnPos, bulletScale, waitToSpawnProj, attackTimeScale))
BOOST_DESCRIBE_STRUCT(ItemsCollection::ItemData::PreferredTarget, (), (troopType, damageMultiplier))
BOOST_DESCRIBE_STRUCT(ItemsCollection::ItemData::BuildingSounds, (),
                      (Collect, Grab, ConstructionBegin, Attack, Bullet, Destroyed, Complete))
BOOST_DESCRIBE_STRUCT(ItemsCollection::ItemData, (),
                      (id, name, keyBuildingType, buildingType, defenseConfig, preferredTarget, resource, gridSize,
                       skeletonScale, skeletonPos, levelConfigs, maxAmountPerTownhallLvl, buildingSounds, description,
                       showInShop, showInShopVersion, SplashTile, requiresBuilder, helpSet))
BOOST_DESCRIBE_STRUCT(ItemsCollection, (), (list, rewardBoxes))

BOOST_DESCRIBE_STRUCT(TroopCollection::Configuration, (),
                      (level, damagePerSecond, damagePerAttack, splashRange, hitPoints, trainingCost, researchCost,
                       labLevelRequired, researchTime, isAvatar, spellPower))
BOOST_DESCRIBE_STRUCT(TroopCollection::ItemData::TroopSounds, (), (Deployed, Defeated, Attack, attackVolume))
BOOST_DESCRIBE_STRUCT(TroopCollection::ItemData, (),
                      (id, name, description, housingSpace, movementSpeed, attackSpeedSecs, barracksLevelReq,
                       attackRange, lvlsPerEvo, numberOfEvolutions, rarozPrice, ResourceCost, troopType, damageType,
                       targetType, preferredTarget, gridSize, skeletonScale, skeletonPos, levelConfigs,
                       trainTimePerBarracksNum, troopSounds, ProjectilePrefab, bulletSpawnPos, attackTimeScale,
                       waitToSpawnProj, showInShopVersion, isPet, isAvatar, isFlying, alignAnimations, isHeroId,
                       purchasable, reasonForNotPurchasable, inShop, spellType, stories))
BOOST_DESCRIBE_STRUCT(TroopCollection::Projectile, (), (name, bulletSpeed, rotateSpeed))
BOOST_DESCRIBE_STRUCT(TroopCollection, (), (list, projectiles))
