/*
 * Answers questions about the track from the tier list and the player's progress, and merges two
 * progress records. The amulet helpers build on GetTierById, with the tier reached and the one
 * after it as the two ends of the current stretch.
 */
#include "progression/season/SeasonData.h"

#include "engine/text/Numbers.h"

#include <algorithm>
#include <fmt/format.h>
#include <set>

// Holds the season as well as the tier, so tier 3 of another season has its own counter.
std::string SeasonTierData::GetQueueKey() const {
    return fmt::format("seasonId: {} tier: {} midSeasonPopupQueue", FormatFloat(seasonId), tierId);
}

bool SeasonData::IsWellFormed() const {
    // Tiers 1, 2, 4 fail at the third place, where 3 is expected. More tiers than `tierCount` are
    // accepted.
    for (int place = 0; const auto& tier : tiers)
        if (tier.tierId != ++place) return false;
    return std::ssize(tiers) >= tierCount;
}

// Null for an unknown id. The pointer holds only while the tier list is unchanged.
const SeasonTierData* SeasonData::GetTierById(int tierId) const {
    const auto found = std::ranges::find(tiers, tierId, &SeasonTierData::tierId);
    return found == tiers.end() ? nullptr : &*found;
}

int SeasonData::GetTotalPossibleSeasonAmulets() const {
    int sum = 0;
    for (const auto& tier : tiers) sum += tier.amuletsRequired;
    return sum;
}

int SeasonData::GetPreviousTierAmuletsRequired() const {
    // Before the first tier is reached the id is 0, which matches no tier, so the stretch starts
    // at 0.
    const auto* reached = GetTierById(progress.currentTierId);
    return reached ? reached->amuletsRequired : 0;
}

int SeasonData::GetCurrentTierAmuletsRequired() const {
    const auto* next = GetTierById(progress.currentTierId + 1);
    return next && !progress.seasonComplete ? next->amuletsRequired : 0;
}

float SeasonData::GetTierPercentComplete() const {
    const int previous = GetPreviousTierAmuletsRequired();
    const int span = GetCurrentTierAmuletsRequired() - previous;
    // With tiers at 10 and 30 and 15 amulets in total, this is 5 / 20 = 0.25. An empty stretch
    // gives 0 instead of a division by zero. The result is not clamped.
    return span == 0 ? 0 : float(progress.totalSeasonAmulets - previous) / float(span);
}

std::string SeasonData::GetShortNameForText() const {
    return fmt::format("Season {}", TruncateToInt(seasonId));
}

std::string SeasonData::GetQueueKey() const {
    return FormatFloat(seasonId) + "newSeasonPopupQueue";
}

void SeasonProgress::KeepAhead(const SeasonProgress& local) {
    // Pairs compare the tier first and the amulets second, so tier 3 with 5 amulets is ahead of
    // tier 2 with 40. The four fields move together, because they describe one place on the track.
    if (std::pair(local.currentTierId, local.currentTierAmulets) > std::pair(currentTierId, currentTierAmulets)) {
        currentTierId = local.currentTierId;
        currentTierAmulets = local.currentTierAmulets;
        nextTierAmuletsRequired = local.nextTierAmuletsRequired;
        seasonComplete = local.seasonComplete;
    }
    // Totals and earned counters are merged one by one, whichever record is ahead on the track.
    totalSeasonAmulets = std::max(totalSeasonAmulets, local.totalSeasonAmulets);
    lastStandardRewardsEarned = std::max(lastStandardRewardsEarned, local.lastStandardRewardsEarned);
    lastBonusRewardsEarned = std::max(lastBonusRewardsEarned, local.lastBonusRewardsEarned);
    // The set drops duplicates and sorts: {1, 1.5} and {1.5, 2} become {1, 1.5, 2}.
    std::set<float> claims(claimedTiers.begin(), claimedTiers.end());
    claims.insert(local.claimedTiers.begin(), local.claimedTiers.end());
    claimedTiers.assign(claims.begin(), claims.end());
}
