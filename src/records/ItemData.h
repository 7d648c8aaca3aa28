#pragma once

#include <boost/describe/class.hpp>

#include <string>

/// One placed building, wall, trap, decoration, obstacle or box of a saved base.
struct ItemData {
    int instanceId = 0;
    int itemId = 0;
    std::string spineSkin = "default";
    int posX = 0;
    int posZ = 0;
    int level = 1;
    int buildPointsRemaining = 0;
    int resourcesToCollect = 0;
    int altSkinId = 0;

    void SetData(int x, int z, int newLevel, int bpr) {
        posX = x;
        posZ = z;
        level = newLevel;
        buildPointsRemaining = bpr;
    }

    /// The catalogue id whose art the item wears in place of its own, or -1.
    int GetAltSkin() const { return altSkinId <= 0 || altSkinId == itemId ? -1 : altSkinId; }
};

BOOST_DESCRIBE_STRUCT(ItemData, (),
                      (instanceId, itemId, spineSkin, posX, posZ, level, buildPointsRemaining, resourcesToCollect,
                       altSkinId))
