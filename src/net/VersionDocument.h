#pragma once

#include "engine/json/Fields.h"

#include <compare>
#include <optional>
#include <string>

// The records of the server's version document.
namespace Marrowbright::API {

struct VersionData {
    int majorVersion = 0;
    int minorVersion = 0;
    int bugVersion = 0;

    /// A piece that is missing or does not start with a digit counts as 0, so "1.2" and "1.2.0-beta" are 1.2.0.
    void InitVersion(std::string_view versionString);
    /// True for an equal version too.
    bool IsGreaterThan(const VersionData& other) const { return *this >= other; }
    std::string GetString() const;

    auto operator<=>(const VersionData&) const = default;
};

/// The base address of each service, ending in "/". Pass one through Version::GetEndpoint: it may be empty.
struct ServiceEndpoints {
    std::string asset, achievement, clan, enemy, leaderboard, user, playerMetrics, reward, microPlayer, microScene,
        microFriend, microAttack, microHero, updateScene, season, world, microReward, playerSettings, microAuditTrail;
    /// A complete address, which answers with the address of the Google sign-on page.
    std::string googleAuthApp;
    JSON_FIELDS(ServiceEndpoints, asset, achievement, clan, enemy, leaderboard, user, playerMetrics, reward,
                microPlayer, microScene, microFriend, microAttack, microHero, updateScene, season, world, microReward,
                playerSettings, microAuditTrail, googleAuthApp)
};

/// Each replaces its namesake in the rules of the next sign-in when it is above 0.
struct UpdatableConstants {
    int secondsToAttack = 0;
    float percentToLoot = 0;
    int percentDamageOneStar = 0;
    int percentDamageTwoStars = 0;
    int triesToUpdate = 0;
    float secondsBetweenSaves = 0;
    int minsTillAttack = 0;
    int maxAttacks = 0;
    JSON_FIELDS(UpdatableConstants, secondsToAttack, percentToLoot, percentDamageOneStar, percentDamageTwoStars,
                triesToUpdate, secondsBetweenSaves, minsTillAttack, maxAttacks)
};

/// Complete addresses.
struct EducationEndpoints {
    std::string question2, registerLearner, single;

    static constexpr WireName WireNames[] = {{"registerLearner", "register"}};
    JSON_FIELDS(EducationEndpoints, question2, registerLearner, single)
};

struct VersionRequirements {
    std::string minimumAndroidVersion = "1.0.0";
    int itemAssetBundleVersion = 1;
    int soundAssetBundleVersion = 1;
    std::string playStoreLink;
    std::optional<std::string> mixpanelProxy;
    ServiceEndpoints serviceEndpoints;
    UpdatableConstants constants;
    EducationEndpoints educationEndpoints;
    JSON_FIELDS(VersionRequirements, minimumAndroidVersion, itemAssetBundleVersion, soundAssetBundleVersion,
                playStoreLink, mixpanelProxy, serviceEndpoints, constants, educationEndpoints)
};

} // namespace Marrowbright::API
