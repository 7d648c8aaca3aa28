#pragma once

#include "engine/skeleton/Sprite.h"
#include "gamedata/Reward.h"

/// Downloads the art that does not ship with the game. A request names a piece of art; the server's configuration for
/// it names its bundle, and the manifest that bundle's version. Each configuration and each piece of art is fetched
/// once, however many ask, and bundles are kept between runs. A later request tries again what has failed.
///
/// Every request calls back exactly once, and at once when the art is in memory: wrap the callback in WhileAlive. What
/// cannot be had comes as the placeholder, or for a texture as null; the configuration is null when there is none.
/// A `level` of -1 means no level.
class AssetController {
public:
    using AssetConfig = ::AssetConfig;
    using ConfigCallback = std::function<void(const AssetConfigPtr&)>;
    using SkeletonCallback = std::function<void(const SkeletonDataPtr&, const AssetConfigPtr&)>;
    using SpriteCallback = std::function<void(const SpritePtr&, const AssetConfigPtr&)>;
    using TextureCallback = std::function<void(const TexturePtr&)>;

    /// Downloads the manifest anew. Requests for art wait for it.
    static void PreLoad(std::function<void(bool loaded)> callback = {});
    /// Downloads the manifest unless it is here.
    static void EnsureManifest(std::function<void(bool loaded)> callback);
    /// Nothing, and a report to analytics, when the manifest does not have the bundle.
    static std::optional<std::string> GetHash(const std::string& assetBundleName);

    /// The placeholders.
    static SkeletonDataPtr LoadingAsset();
    static SpritePtr LoadingSprite();

    static void GetAssetConfigById(const std::string& assetID, ConfigCallback callback);
    static void GetAssetConfigByTypeAndIds(const std::string& type, const std::string& id, ConfigCallback callback,
                                           const std::string& skin = "default", const std::string& debugData = {});

    /// An empty id gives null. Without `config`, it is fetched first.
    static void GetAssetById(const std::string& assetID, SkeletonCallback callback, AssetConfigPtr config = {},
                             int level = -1);
    static void GetAssetByTypeAndIds(const std::string& type, const std::string& id, const std::string& skin,
                                     SkeletonCallback callback);
    static void GetAssetByTypeIdLvl(const std::string& type, const std::string& id, int level,
                                    SkeletonCallback callback);
    /// These two do nothing without a configuration.
    static void GetAssetByConfig(const AssetConfigPtr& config, SkeletonCallback callback);
    static void GetUpAssetByConfig(const AssetConfigPtr& config, SkeletonCallback callback);

    static void GetSpriteById(const std::string& assetID, SpriteCallback callback, AssetConfigPtr config = {});

    static void GetTextureByAssetId(const std::string& type, const std::string& id, int level, bool up,
                                    const std::string& skin, TextureCallback callback, AssetConfigPtr config = {});
    static void GetAvatarTexture(const std::string& assetId, bool up, TextureCallback callback,
                                 AssetConfigPtr config = {});
    /// Without a configuration it gives the placeholder.
    static void LoadTexture(int level, TextureCallback callback, AssetConfigPtr config, bool up,
                            const std::string& skin);

    static bool HasAnimation(const SkeletonDataPtr& data, std::string_view name) {
        return data && data->HasAnimation(name);
    }
    static bool HasSkin(const SkeletonDataPtr& data, std::string_view name) { return data && data->HasSkin(name); }

    /// Null when there is none.
    static RewardPtr GetCachedReward(const std::string& uniqueRewardId);
    static void SetCachedReward(const std::string& uniqueRewardId, RewardPtr reward);
    /// Every full reward that matches; an empty text matches all. Gives nothing when the request fails. The rewards are
    /// the caller's own copies.
    static void GetFullRewards(const std::string& category, const std::string& type, const std::string& spineSkin,
                               const std::string& id,
                               std::function<void(const std::optional<std::vector<RewardPtr>>&)> callback);

    /// Describes a request for the error log.
    static std::string GetDebugData(const std::string& type, const std::string& skin, const std::string& id,
                                    const std::string& level, const AssetConfigPtr& config, const std::string& method);
};
