#pragma once

#include <string>

/// The badges that draw the player to a feature which has something new.
class FeatureGate {
public:
    /// Whether the level is reached while the saved counter `key` is still below `value`.
    static bool ShouldShow(int viziduVuziRequired, const std::string& key, int value);
    /// `achieved` records that the player has opened the shop's hero tab.
    static void SetHeroShopNotifIfNeeded(bool achieved);
    static void SetFeatureNotifs() { SetHeroShopNotifIfNeeded(false); }
    static void SetHeroNotifs(int number);
};
