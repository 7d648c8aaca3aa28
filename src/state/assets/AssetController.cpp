/*
 * Finds, downloads and keeps the game's art for the length of a run. A request first gets an
 * asset's configuration, by id or by type, id and skin; the configuration names a bundle, the
 * manifest gives that bundle's hash, and only then is the bundle loaded and its art taken out. The
 * results are kept in the run's Downloaded part, which callbacks look up again because the run can
 * end while they wait. Most failures travel down this path as null, and the entry points differ in
 * whether they replace it with the placeholder.
 */
#include "state/assets/AssetController.h"

#include "api/endpoints/AssetAPI.h"
#include "api/endpoints/RewardBoxAPI.h"
#include "core/Config.h"
#include "core/GameRun.h"
#include "core/PlayReports.h"
#include "core/util/Logging.h"
#include "engine/bundles/BundleLoader.h"
#include "engine/json/Records.h"
#include "engine/text/Numbers.h"
#include "engine/world/Art.h"
#include "state/assets/FetchOnce.h"

namespace {

constexpr auto Placeholder = "effects/loading";

/// What has been downloaded in this run, as a part of it.
struct Downloaded {
    // Empty until a first manifest has loaded. A later download that fails leaves the older one in
    // place.
    std::optional<BundleManifest> manifest;
    /// Those who wait for the manifest that is being downloaded.
    std::vector<std::function<void(bool)>> manifestWaiters;

    // Also filled from requests by path, which store what they find here under the configuration's
    // own id.
    FetchOnce<AssetConfig> configsById;
    FetchOnce<AssetConfig> configsByPath;
    /// Art is kept by the name of its bundle, which holds one piece.
    FetchOnce<SkeletonData> skeletons;
    FetchOnce<Sprite> sprites;
    // These are handed out as they are and shared, while the lists in `skinRewards` are handed out
    // as copies.
    std::unordered_map<std::string, RewardPtr> cachedRewards;
    std::unordered_map<std::string, std::vector<RewardPtr>> skinRewards;
};

/// Null before the game has started and after it has ended, when nothing is downloaded.
Downloaded* Cache() {
    return GameRun::CurrentPart<Downloaded>();
}

// The name is the key in the cache and, less the root, in the manifest; the url is only what gets
// loaded.
struct BundleAddress {
    std::string name;
    std::string url;
};

BundleAddress PlainBundle(const AssetConfig& config, bool up) {
    return {config.GetAssetBundleName(up), config.GetURL(up)};
}

/// An override is an address, while the manifest knows bundles by their names below the root.
std::string NameInManifest(const BundleAddress& bundle) {
    const auto root = Config::GetAssetBundleRoot();
    // With a root of "root/", the name "root/hat" becomes "hat", and a plain "hat" stays as it is.
    return bundle.name.starts_with(root) ? bundle.name.substr(root.size()) : bundle.name;
}

// Must call `done` on every path, with null for a failure, because the waiting request is answered
// through it.
template <class Art>
void Download(const BundleAddress& address, typename FetchOnce<Art>::Callback done) {
    if (address.url.empty()) {
        Log::Error("Couldn't load asset bundle: it is not on the bundle host");
        return done(nullptr);
    }
    const auto hash = AssetController::GetHash(NameInManifest(address));
    // No message is needed here: GetHash has already logged and reported the missing bundle.
    if (!hash) return done(nullptr);
    Log::Debug("HASH for {} {} is Cached? {}", address.name, *hash, BundleLoader::IsCached(*hash));
    // The url is copied into the callback, since the reference to `address` need not outlive this
    // call.
    BundleLoader::Load(address.url, *hash, [url = address.url, done](const BundleResult& result) {
        const auto art = result.bundle ? Art::FromBundle(*result.bundle) : nullptr;
        // A bundle that did not load is an error; one that loaded without the expected art is only
        // a warning. Both end as null.
        if (!result.bundle)
            Log::Error("Couldn't load asset bundle {} {}", result.error, url);
        else if (!art)
            Log::Warning("Asset not found at path: {}", url);
        done(art);
    });
}

// The member pointer picks the cache, so skeletons and sprites share one path: look in the cache,
// make sure of the manifest, then download.
template <class Art>
void Load(FetchOnce<Art> Downloaded::* cache, const BundleAddress& address,
          typename FetchOnce<Art>::Callback callback) {
    auto* downloaded = Cache();
    if (!downloaded) return callback(nullptr);
    (downloaded->*cache).Get(address.name, std::move(callback), [&](auto done) {
        // The manifest's success flag can be ignored: without a manifest GetHash finds nothing,
        // and Download answers null. The address is copied because the manifest can arrive after
        // this call has returned.
        AssetController::EnsureManifest([address, done](bool) { Download<Art>(address, done); });
    });
}

// The level counts only for a leveled asset; -1 asks for the plain bundle of any asset. A missing
// configuration, or one without an id, gives the placeholder straight away.
void LoadAsset(const AssetConfigPtr& config, bool up, int level, AssetController::SkeletonCallback callback) {
    if (!config || config->assetId.empty()) return callback(AssetController::LoadingAsset(), config);
    const auto address =
        config->isLeveled && level >= 0
            ? BundleAddress{config->GetAssetBundleNameForLeveledAsset(up, level), config->GetLeveledAssetURL(up, level)}
            : PlainBundle(*config, up);
    // The placeholder is put in here, behind the cache, so it is not stored as if it were the
    // asset's own art.
    Load(&Downloaded::skeletons, address, [config, callback](const SkeletonDataPtr& skeleton) {
        callback(skeleton ? skeleton : AssetController::LoadingAsset(), config);
    });
}

/// Hands on `known`, or without one the configuration of that id.
void WithConfig(const std::string& assetId, const AssetConfigPtr& known, AssetController::ConfigCallback next) {
    known ? next(known) : AssetController::GetAssetConfigById(assetId, std::move(next));
}

// A record that parses but has no asset id counts as unreadable, as the id is the key it would be
// kept under.
AssetConfigPtr ReadConfig(const std::string& text) {
    auto config = ReadFlat<AssetConfig>(text);
    return config && !config->assetId.empty() ? std::make_shared<AssetConfig>(std::move(*config)) : nullptr;
}

// Sends two requests at most: the retry passes false for `mayRetry`, which ends the chain.
void FetchConfig(const std::string& assetId, bool mayRetry, AssetController::ConfigCallback done) {
    AssetAPI::GetAssetConfigByAssetID(assetId, [=](int status, const std::string& text) {
        if (status == 200) {
            const auto config = ReadConfig(text);
            if (!config) Log::Error("Error Converting Config: {}", assetId);
            // An answer that arrived but cannot be read is final; only a failed status leads to
            // the retry.
            return done(config);
        }
        Log::Warning("Error Getting Asset Config:{}", assetId);
        if (!mayRetry) return done(nullptr);
        Log::Info("[Retry: 1] Get asset config (id: {})", assetId);
        FetchConfig(assetId, false, done);
    });
}

// Takes the list by value and makes every reward anew, so a caller that changes its rewards leaves
// the kept ones alone.
std::vector<RewardPtr> Copies(std::vector<RewardPtr> rewards) {
    for (auto& reward : rewards) reward = MakeReward(*reward);
    return rewards;
}

} // namespace

// Always downloads afresh, even when a manifest is kept; EnsureManifest is the way to settle for
// that one.
void AssetController::PreLoad(std::function<void(bool)> callback) {
    auto* downloaded = Cache();
    if (!downloaded) return Notify(callback, false);
    downloaded->manifestWaiters.push_back(std::move(callback));
    // Only the first waiter starts a download. Three calls during one download make one request
    // and get three answers. The waiter has to be added before this test, or the count would be
    // off by one.
    if (downloaded->manifestWaiters.size() > 1) return;
    const auto url = Config::GetAssetBundleRootPlatform();
    BundleLoader::LoadUncached(url, [url](const BundleResult& result) {
        // The waiters are part of the run, so if it has ended there is nobody left to answer.
        auto* downloaded = Cache();
        if (!downloaded) return;
        if (auto fresh = result.bundle ? BundleManifest::FromBundle(*result.bundle) : std::nullopt)
            downloaded->manifest = std::move(fresh);
        else
            Log::Error("Couldn't load asset bundle {} {}", result.error, url);
        // Tells whether a manifest is there to use, not whether this download worked: after a
        // failed refresh the older one still gives true.
        const bool loaded = downloaded->manifest.has_value();
        // The list is emptied before the waiters are called, so one that calls PreLoad again
        // starts a new download and does not change the list being walked.
        for (const auto& waiter : std::exchange(downloaded->manifestWaiters, {}))
            Guarded([&] { Notify(waiter, loaded); });
    });
}

// Calls back before returning when the manifest is there, so callers must be ready for both an
// immediate and a late answer.
void AssetController::EnsureManifest(std::function<void(bool)> callback) {
    const auto* downloaded = Cache();
    downloaded && downloaded->manifest ? callback(true) : PreLoad(std::move(callback));
}

// Empty both when no manifest has loaded and when it lacks the bundle; either way the name is
// logged and reported as missing.
std::optional<std::string> AssetController::GetHash(const std::string& assetBundleName) {
    const auto* downloaded = Cache();
    auto hash = downloaded && downloaded->manifest ? downloaded->manifest->HashOf(assetBundleName) : std::nullopt;
    if (!hash) {
        Log::Warning("The manifest has no bundle {}", assetBundleName);
        PlayReports::Current().AssetMissing(assetBundleName);
    }
    return hash;
}

SkeletonDataPtr AssetController::LoadingAsset() {
    return Art::Skeleton(Placeholder);
}

SpritePtr AssetController::LoadingSprite() {
    return Art::Picture(Placeholder);
}

void AssetController::GetAssetConfigById(const std::string& assetID, ConfigCallback callback) {
    auto* downloaded = Cache();
    if (!downloaded) return callback(nullptr);
    // The lambda holds references to this call's arguments, so Get has to run it before it
    // returns. FetchConfig makes its own copy of the id for the time after that.
    downloaded->configsById.Get(assetID, std::move(callback), [&](auto done) { FetchConfig(assetID, true, done); });
}

void AssetController::GetAssetConfigByTypeAndIds(const std::string& type, const std::string& id,
                                                 ConfigCallback callback, const std::string& skin,
                                                 const std::string& debugData) {
    auto* downloaded = Cache();
    if (!downloaded) return callback(nullptr);
    // Type "troop", id "3" and skin "default" give the key "troop/3/default".
    const auto path = fmt::format("{}/{}/{}", type, id, skin);
    downloaded->configsByPath.Get(path, std::move(callback), [&](auto done) {
        AssetAPI::GetAssetConfigByPath(type, id, skin, [=](int status, const std::string& text) {
            const auto config = status == 200 ? ReadConfig(text) : nullptr;
            if (config) {
                // Saves a second request when the same asset is later asked for by id.
                if (auto* downloaded = Cache()) downloaded->configsById.Put(config->assetId, config);
            } else if (status == 200) {
                // An answer that came with status 200 but holds no usable configuration is logged
                // with the caller's debug data; a failed status gets only a warning with the path.
                BrimwoldLogger::LogError(
                    fmt::format("Error retrieving AssetConfig {} the config is null for {} {}", text, path, debugData));
            } else {
                Log::Warning("Error Getting Asset Config:{}", path);
            }
            done(config);
        });
    });
}

// A configuration passed in saves the lookup by id.
void AssetController::GetAssetById(const std::string& assetID, SkeletonCallback callback, AssetConfigPtr config,
                                   int level) {
    // An empty id means that there is nothing to show, so the answer is null and not the
    // placeholder.
    if (assetID.empty()) return callback(nullptr, config);
    WithConfig(assetID, config, [=](const AssetConfigPtr& found) { LoadAsset(found, false, level, callback); });
}

void AssetController::GetAssetByTypeAndIds(const std::string& type, const std::string& id, const std::string& skin,
                                           SkeletonCallback callback) {
    GetAssetConfigByTypeAndIds(
        type, id, [=](const AssetConfigPtr& config) { LoadAsset(config, false, -1, callback); }, skin,
        GetDebugData(type, skin, id, "", nullptr, __func__));
}

// Looks up the "default" skin; the level then picks the bundle if the configuration is leveled.
void AssetController::GetAssetByTypeIdLvl(const std::string& type, const std::string& id, int level,
                                          SkeletonCallback callback) {
    GetAssetConfigByTypeAndIds(
        type, id, [=](const AssetConfigPtr& config) { LoadAsset(config, false, level, callback); }, "default",
        GetDebugData(type, "", id, std::to_string(level), nullptr, __func__));
}

// Without a configuration the callback is not called at all, so a caller must not wait for it.
void AssetController::GetAssetByConfig(const AssetConfigPtr& config, SkeletonCallback callback) {
    if (config) LoadAsset(config, false, -1, std::move(callback));
}

// Keeps the same rule for null, but asks for the bundle's `up` variant.
void AssetController::GetUpAssetByConfig(const AssetConfigPtr& config, SkeletonCallback callback) {
    if (config) LoadAsset(config, true, -1, std::move(callback));
}

// LoadTexture passes on null when a download fails; here that becomes the placeholder, so only an
// empty id gives null.
void AssetController::GetSpriteById(const std::string& assetID, SpriteCallback callback, AssetConfigPtr config) {
    if (assetID.empty()) return callback(nullptr, config);
    WithConfig(assetID, config, [callback](const AssetConfigPtr& found) {
        LoadTexture(
            -1, [=](const SpritePtr& sprite) { callback(sprite ? sprite : LoadingSprite(), found); }, found, false, "");
    });
}

// The configuration is always looked up under "default"; `skin` comes in later, when LoadTexture
// picks the sprite of a leveled asset.
void AssetController::GetTextureByAssetId(const std::string& type, const std::string& id, int level, bool up,
                                          const std::string& skin, TextureCallback callback, AssetConfigPtr config) {
    const auto load = [=](const AssetConfigPtr& found) { LoadTexture(level, callback, found, up, skin); };
    if (config) return load(config);
    GetAssetConfigByTypeAndIds(type, id, load, "default",
                               GetDebugData(type, skin, id, std::to_string(level), nullptr, __func__));
}

void AssetController::GetAvatarTexture(const std::string& assetId, bool up, TextureCallback callback,
                                       AssetConfigPtr config) {
    WithConfig(assetId, config, [=](const AssetConfigPtr& found) { LoadTexture(-1, callback, found, up, ""); });
}

// A missing configuration gives the placeholder, but a failed download gives null, which the
// callback must expect. The skin matters only for a leveled asset with a level from 0 up.
void AssetController::LoadTexture(int level, TextureCallback callback, AssetConfigPtr config, bool up,
                                  const std::string& skin) {
    if (!config) return callback(LoadingSprite());
    const auto address = config->isLeveled && level >= 0
                             ? BundleAddress{config->GetAssetBundleNameForLeveledSkinSprite(up, level, skin),
                                             config->GetLeveledSkinSpriteURL(up, level, skin)}
                             : PlainBundle(*config, up);
    Load(&Downloaded::sprites, address, std::move(callback));
}

// Returns the very reward that was stored, so a change to it is seen by everyone who holds it.
// Null means that it is not kept or that no run is under way.
RewardPtr AssetController::GetCachedReward(const std::string& uniqueRewardId) {
    const auto* downloaded = Cache();
    if (!downloaded) return nullptr;
    const auto found = downloaded->cachedRewards.find(uniqueRewardId);
    return found == downloaded->cachedRewards.end() ? nullptr : found->second;
}

// Replaces what was kept under the id, and does nothing outside a run.
void AssetController::SetCachedReward(const std::string& uniqueRewardId, RewardPtr reward) {
    if (auto* downloaded = Cache()) downloaded->cachedRewards[uniqueRewardId] = std::move(reward);
}

// Gives an empty optional on failure, which a caller can tell from a list without rewards. A
// failure is not kept, so the next call asks the server again.
void AssetController::GetFullRewards(const std::string& category, const std::string& type, const std::string& spineSkin,
                                     const std::string& id,
                                     std::function<void(const std::optional<std::vector<RewardPtr>>&)> callback) {
    const auto* downloaded = Cache();
    if (!downloaded) return callback(std::nullopt);
    const auto key = fmt::format("{}|{}|{}", category, type, id);
    if (const auto kept = downloaded->skinRewards.find(key); kept != downloaded->skinRewards.end())
        return callback(Copies(kept->second));
    RewardBoxAPI::GetFullRewards(category, type, spineSkin, id, [key, callback](int status, const std::string& text) {
        const auto answer = ParseObject(text);
        auto* downloaded = Cache();
        if (status != 200 || !Field(answer, "rewards").is_array() || !downloaded) {
            Log::Info("Error Getting Skins By Type & ID{}", text);
            return callback(std::nullopt);
        }
        // Reached only after the checks above, so a bad answer leaves no empty list behind that
        // would pass for a kept one.
        auto& rewards = downloaded->skinRewards[key];
        ReadJson(answer["rewards"], rewards);
        callback(Copies(rewards));
    });
}

// Builds the tail of a log line and leaves out empty parts: type "troop", id "3" and method "Load"
// give " | Type: troop | Id: 3 | Method: Load".
std::string AssetController::GetDebugData(const std::string& type, const std::string& skin, const std::string& id,
                                          const std::string& level, const AssetConfigPtr& config,
                                          const std::string& method) {
    const std::pair<const char*, std::string> parts[] = {
        {"Type", type},    {"Skin", skin}, {"Id", id}, {"Level", level}, {"Config", config ? WriteFlat(*config) : ""},
        {"Method", method}};
    std::string line;
    for (const auto& [label, value] : parts) {
        if (!value.empty()) line += fmt::format(" | {}: {}", label, value);
    }
    return line;
}
