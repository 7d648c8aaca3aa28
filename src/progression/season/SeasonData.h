#pragma once

#include "engine/math/Color.h"
#include "gamedata/Reward.h"
#include "progression/season/Challenges.h"

/// The season document as the server sends it: a track of tiers, and the player's place on it. These records only
/// answer questions; Season changes them.

struct SeasonTierData {
    /// The place on the track, from 1.
    int tierId = 0;
    float seasonId = 0;
    /// Counted from the start of the season, not from the tier before.
    int amuletsRequired = 0;
    bool lastTier = false;
    bool isLocked = false;
    std::string unlockPopup;
    std::string unlockDate;
    std::vector<RewardPtr> bonusRewards;
    std::vector<RewardPtr> standardRewards;

    /// What `claimedTiers` holds once one of the tier's two cards has been claimed.
    float ClaimKey(bool bonus) const { return float(tierId) + (bonus ? 0.5f : 0); }
    /// Names the counter that remembers that `unlockPopup` has been shown.
    std::string GetQueueKey() const;

    JSON_FIELDS(SeasonTierData, tierId, seasonId, amuletsRequired, lastTier, isLocked, unlockPopup, unlockDate,
                bonusRewards, standardRewards)
};

struct SeasonProgress {
    std::string id;
    std::string playerId;
    std::string username;
    float seasonId = 0;
    bool seasonComplete = false;
    /// The number of tiers reached.
    int currentTierId = 0;
    int currentTierAmulets = 0;
    int nextTierAmuletsRequired = 0;
    int totalSeasonAmulets = 0;
    /// Claiming everything at once moves these two, and claiming one card adds to `claimedTiers`. Neither way looks at
    /// what the other has written.
    int lastStandardRewardsEarned = 0;
    int lastBonusRewardsEarned = 0;
    bool boughtSeasonPass = false;
    std::vector<float> claimedTiers;

    /// Keeps what `local` has that this record, fetched later, lacks: a sync that failed or has not been answered yet
    /// must not take back amulets, tiers or claims. Both are of the same player and season.
    void KeepAhead(const SeasonProgress& local);

    static constexpr WireName WireNames[] = {{"id", "_id"}};
    JSON_FIELDS(SeasonProgress, id, playerId, username, seasonId, seasonComplete, currentTierId, currentTierAmulets,
                nextTierAmuletsRequired, totalSeasonAmulets, lastStandardRewardsEarned, lastBonusRewardsEarned,
                boughtSeasonPass, claimedTiers)
};

struct SeasonData {
    struct TimeLeft {
        std::string day;
        std::string week;
        std::string season;

        JSON_FIELDS(TimeLeft, day, week, season)
    };

    /// From 0 to 255.
    struct JSONColor {
        float r = 0;
        float g = 0;
        float b = 0;

        Color GetSeasonFontColor() const { return {r / 255, g / 255, b / 255, 1}; }

        JSON_FIELDS(JSONColor, r, g, b)
    };

    float seasonId = 0;
    std::string name;
    bool seasonOver = false;
    int tierCount = 0;
    int highestTierWithReward = 0;
    bool isActive = false;
    std::vector<SeasonTierData> tiers;
    SeasonProgress progress;
    std::shared_ptr<Challenges::ChallengeData> challengeData;
    TimeLeft timeLeft;
    std::string seasonIconPath;
    std::string seasonBgPath;
    std::string startPopupImage;
    std::string endPopupImage;
    JSONColor seasonFontColor;
    std::string story;
    std::string trailerUrl;

    /// The downloaded file, for Image::SetEncoded.
    std::string seasonIcon;

    /// Whether the tiers are numbered from 1 without a gap, and reach `tierCount`.
    bool IsWellFormed() const;
    const SeasonTierData* GetTierById(int tierId) const;
    /// The amulets that reach the last tier.
    int GetTotalSeasonAmulets() const { return tiers.empty() ? 0 : tiers.back().amuletsRequired; }
    int GetTotalPossibleSeasonAmulets() const;
    int GetPreviousTierAmuletsRequired() const;
    /// For the next tier; 0 once the season is complete.
    int GetCurrentTierAmuletsRequired() const;
    /// The share of the way from the last tier reached to the next.
    float GetTierPercentComplete() const;
    std::string GetShortNameForText() const;
    /// Names the counter that remembers that `startPopupImage` has been shown.
    std::string GetQueueKey() const;

    JSON_FIELDS(SeasonData, seasonId, name, seasonOver, tierCount, highestTierWithReward, isActive, tiers, progress,
                challengeData, timeLeft, seasonIconPath, seasonBgPath, startPopupImage, endPopupImage, seasonFontColor,
                story, trailerUrl)
};
