/*
 * Builds the bundle names and download addresses of one piece of art from the fields of its
 * config. The leveled getters let ArtForLevel choose an entry of `levels` and build on its path or
 * skin, with a fixed fallback when there is none. The URL getters pass names through BundleUrl;
 * only GetURL can return an override as it stands, and then only if it begins with BundleOrigin.
 */
#include "gamedata/AssetConfig.h"

#include "core/Config.h"
#include "engine/runtime/Log.h"
#include "engine/text/Strings.h"
#include "engine/text/Url.h"

namespace {

/// The highest level with art of its own that is not above `level`.
const AssetConfig::AssetLevel* ArtForLevel(const AssetConfig& config, int level) {
    const AssetConfig::AssetLevel* best = nullptr;
    for (const auto& candidate : config.levels) {
        // With art for levels 1, 4 and 7, level 5 gets that of 4. The list may be in any order,
        // and of two entries for one level the first wins.
        if (candidate.level >= 1 && candidate.level <= level && (!best || candidate.level > best->level))
            best = &candidate;
    }
    return config.isLeveled ? best : nullptr;
}

const char* Side(bool up) {
    return up ? "up" : "down";
}

std::string BundleUrl(const std::string& name) {
    // Segments are encoded one by one so that the slashes between them survive.
    auto segments = Split(name, '/');
    for (auto& segment : segments) segment = PercentEncode(segment);
    return Config::GetAssetBundleRoot() + Join(segments, "/");
}

/// Scheme, host and port, with the slash that ends them.
std::string BundleOrigin() {
    const auto root = Config::GetAssetBundleRoot();
    // GetURL needs the added slash: without it, a longer host name that starts with this one would
    // match too.
    return root.substr(0, root.find('/', root.find("://") + 3)) + '/';
}

} // namespace

std::string AssetConfig::GetCorrectLevelPath(int level) const {
    const auto* art = ArtForLevel(*this, level);
    return art ? art->path : "1";
}

std::string AssetConfig::GetCorrectLevelSpineSkin(int level) const {
    const auto* art = ArtForLevel(*this, level);
    return art ? art->skin : "default";
}

std::string AssetConfig::GetCorrectLeveledId(int level) const {
    return isLeveled ? assetId + "--" + GetCorrectLevelPath(level) : assetId;
}

std::string AssetConfig::GetAvatarTextureId() const {
    return fmt::format("avatartext-{}", id);
}

std::string AssetConfig::GetAssetBundleName(bool up) const {
    if (const auto& fullPath = up ? fullUpPathOveride : fullPathOveride; !fullPath.empty()) return fullPath;
    if (!up) return type + '/' + path;
    // Without an upPath, each "down" in the path becomes "up", so "7/down" gives "7/up".
    return type + '/' + (upPath.empty() ? ReplaceAll(path, "down", "up") : upPath);
}

std::string AssetConfig::GetAssetBundleNameForLeveledAsset(bool up, int level) const {
    return fmt::format("{}skel/{}/{}/{}", type, id, GetCorrectLevelPath(level), Side(up));
}

std::string AssetConfig::GetAssetBundleNameForLeveledSkinSprite(bool up, int level, const std::string& skin) const {
    return fmt::format("{}text/{}/{}/{}/{}", type, id, GetCorrectLevelPath(level), skin, Side(up));
}

std::string AssetConfig::GetURL(bool up) const {
    const auto& fullPath = up ? fullUpPathOveride : fullPathOveride;
    if (fullPath.empty()) return BundleUrl(GetAssetBundleName(up));
    return fullPath.starts_with(BundleOrigin()) ? fullPath : "";
}

std::string AssetConfig::GetLeveledAssetURL(bool up, int level) const {
    Log::Debug("levelPath: {} {} /{}", name, id, GetCorrectLevelPath(level));
    return BundleUrl(GetAssetBundleNameForLeveledAsset(up, level));
}

std::string AssetConfig::GetLeveledSkinSpriteURL(bool up, int level, const std::string& skin) const {
    return BundleUrl(GetAssetBundleNameForLeveledSkinSprite(up, level, skin));
}
