#pragma once

#include <boost/describe/class.hpp>

#include <memory>
#include <string>
#include <vector>

/// Describes one piece of downloadable art: how to place it, and how the names of its bundles are formed. `up` chooses
/// the variant that faces away from the viewer.
struct AssetConfig {
    /// Art that serves from `level` on, until a later level has its own.
    struct AssetLevel {
        int level = 0;
        std::string path;
        std::string skin;
    };

    std::string assetId;
    std::string assetIdForce;
    std::string type;
    std::string name;
    bool hasUpAnimation = false;
    int id = 0;
    std::string skinId = "default";
    std::string fullPathOveride;
    std::string fullUpPathOveride;
    std::string localPathOveride;
    std::string path;
    std::string upPath;
    bool cachable = false;
    bool startLeft = false;
    int version = 1;
    float scaleMultiplier = 0;
    float uiScaleMultiplier = 1;
    float PosY = 0;
    float PosX = 0;
    float PosZ = 0;
    float uiPosY = 0;
    float uiPosX = 0;
    float baseUiY = 0;
    bool isLeveled = false;
    std::vector<AssetLevel> levels;
    std::string fileType = "spine";

    bool IsFull() const { return !path.empty(); }
    std::string GetCorrectLevelPath(int level) const;
    std::string GetCorrectLevelSpineSkin(int level) const;
    std::string GetCorrectLeveledId(int level) const;
    std::string GetAvatarTextureId() const;

    std::string GetAssetBundleName(bool up) const;
    std::string GetAssetBundleNameForLeveledAsset(bool up, int level) const;
    std::string GetAssetBundleNameForLeveledSkinSprite(bool up, int level, const std::string& skin) const;

    /// Empty when an override points away from the bundle host.
    std::string GetURL(bool up) const;
    std::string GetLeveledAssetURL(bool up, int level) const;
    std::string GetLeveledSkinSpriteURL(bool up, int level, const std::string& skin) const;
};

using AssetConfigPtr = std::shared_ptr<const AssetConfig>;

BOOST_DESCRIBE_STRUCT(AssetConfig::AssetLevel, (), (level, path, skin))
BOOST_DESCRIBE_STRUCT(AssetConfig, (),
                      (assetId, assetIdForce, type, name, hasUpAnimation, id, skinId, fullPathOveride,
                       fullUpPathOveride, localPathOveride, path, upPath, cachable, startLeft, version, scaleMultiplier,
                       uiScaleMultiplier, PosY, PosX, PosZ, uiPosY, uiPosX, baseUiY, isLeveled, levels, fileType))
