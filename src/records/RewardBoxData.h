#pragma once

#include "engine/math/Vector.h"
#include "records/Common.h"

#include <string>

/// One kind of reward box in the catalogue: its price, its odds and its look.
struct RewardBoxData {
    /// The chance of each tier, in percent.
    struct Tiers {
        float tier1 = 0;
        float tier2 = 0;
        float tier3 = 0;
        float tier4 = 0;
    };

    std::string name;
    std::string id;
    Tiers tiers;
    bool inStore = false;
    int cost = 0;
    Common::Resource costResource = Common::Resource::None;
    /// The name of a built-in skeleton.
    std::string skeletonDataAsset;
    std::string spineSkin = "1";
    Vector3 spinePos{0, -40, 0};
    Vector3 spineScale{0.25f, 0.25f, 0.25f};

    /// The first tier whose chance is above 25, or 0.
    int GetMajorityTier() const;
};
