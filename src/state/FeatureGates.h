#pragma once

#include <boost/describe/enum.hpp>

#include <string>

/// The level of the Vizidu Vuzi at which each feature opens.
class FeatureGates {
public:
    /// The names are keys in the saved base, which remembers the features that the player has seen.
    enum class FEATURE {
        HEROSHOP,
        HEROMENU,
        REWARDSHOP,
        AVATARMENU,
        SKINMENU,
        PETMENU,
        REWARDMENU,
        SEASONMENU,
        FRIENDSLIST,
        LEADERBOARD,
        CHRONICLE,
        TELEPORTBUTTON,
        TIMEBOOST,
        QUILLTEAM,
        HERO3 = 15,
        HERO4,
        LOGINCHALLENGE,
    };
    BOOST_DESCRIBE_NESTED_ENUM(FEATURE, HEROSHOP, HEROMENU, REWARDSHOP, AVATARMENU, SKINMENU, PETMENU, REWARDMENU,
                               SEASONMENU, FRIENDSLIST, LEADERBOARD, CHRONICLE, TELEPORTBUTTON, TIMEBOOST, QUILLTEAM,
                               HERO3, HERO4, LOGINCHALLENGE)

    static int GetViziduVuziLevelRequired(FEATURE feature);
    /// Whether the Vizidu Vuzi has finished the level that the feature needs.
    static bool HasFeatureUnlocked(FEATURE feature);
};
