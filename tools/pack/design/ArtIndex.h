#pragma once

#include "pack/design/Design.h"

namespace pack {

/// What the art compiler made: the asset configurations, and the skins and animations in each bundle.
class ArtIndex {
public:
    /// Reads the compiler's output folder.
    explicit ArtIndex(const fs::path& folder);

    const Json& Configs() const { return configs; }
    /// The configuration of that look, if there is one.
    const Json* Config(const std::string& type, int id, const std::string& look) const;

    /// A line for each entry of the design whose drawing, skin or animation is missing.
    std::vector<std::string> Missing(const Design& design) const;

private:
    using Names = std::vector<std::string>;

    void CheckRig(const std::string& bundle, const Names& animations, const Names& skins = {}) const;
    void CheckAsset(const std::string& type, int id, const std::string& look, const Names& animations,
                    const Names& skins = {}) const;
    void CheckAvatarRigs(const Names& animations) const;
    void CheckBuilding(const Json& building) const;
    void CheckTroop(const Json& troop) const;
    void CheckHero(const Json& hero) const;
    void CheckReward(const Json& reward) const;
    void CheckAchievement(const Json& achievement) const;

    Json configs;
    Json bundles;
};

} // namespace pack
