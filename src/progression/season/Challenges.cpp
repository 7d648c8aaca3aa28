/*
 * Counts the player's progress on the season's challenges and sends what changed to the server.
 * GenerateAllProgress indexes the loaded records by challenge id, and has to run once a season is
 * loaded and before a streak is counted; otherwise a stored record would not be found and a second
 * one would be made. IncrementStreakChallenges then finds or makes the records, counts the step,
 * pays the amulets and sends the changed records in one request. The lists, the index and the
 * request share the same record objects.
 */
#include "progression/season/Challenges.h"

#include "api/Player.h"
#include "api/platform/SeasonAPI.h"
#include "core/Session.h"
#include "engine/json/Records.h"
#include "net/APIUtils.h"
#include "progression/season/Season.h"
#include "progression/season/SeasonState.h"

namespace {

using Challenge = Challenges::Challenge;
using TimeRange = Common::ChallengeTimeRange;

struct ProgressUpdate {
    Challenges::ProgressList progress;

    JSON_FIELDS(ProgressUpdate, progress)
};

// With a quantity of 5, streaks of 5, 10 and 15 are steps. A streak of 0 is ruled out because 0 %
// 5 is also 0, and the quantity is tested before it is divided by.
bool IsStep(const Challenge& challenge, int streak) {
    return challenge.type == Common::ChallengeType::Streak && streak > 0 && challenge.quantity > 0 &&
           streak % challenge.quantity == 0;
}

Challenges::ProgressList& ListOf(Challenges::ChallengeData& data, TimeRange timeRange) {
    switch (timeRange) {
    case TimeRange::Daily: return data.dailyProgress;
    case TimeRange::Weekly: return data.weeklyProgress;
    default: return data.seasonlyProgress;
    }
}

Challenges::ProgressPtr CreateChallengeProgressIfNeeded(Challenges::ChallengeData& data, const Challenge& challenge) {
    // For a new id operator[] inserts a null pointer, and the reference lets the assignment below
    // fill that same slot.
    auto& progress = data.allProgress[challenge.challengeId];
    if (progress) return progress;
    progress = std::make_shared<Challenges::ChallengeProgress>();
    *progress = {.challengeId = challenge.challengeId,
                 .seasonId = challenge.seasonId,
                 .playerId = Player::Read().playerID,
                 .timeRange = challenge.timeRange,
                 .type = challenge.type};
    // The record goes into its list as well, so that list and index keep holding the same records.
    ListOf(data, challenge.timeRange).push_back(progress);
    return progress;
}

void AchieveChallenge(Challenges::ChallengeProgress& progress, const Challenge& challenge) {
    Season::AddAmulets(challenge.amulets);
    // For a season-long challenge this sum keeps growing: with a count of 3 and 10 amulets, it is
    // 10 after the third step and 20 after the fourth.
    progress.amuletsEarned += challenge.amulets;
    progress.achieved = challenge.timeRange == TimeRange::Daily || challenge.timeRange == TimeRange::Weekly;
}

void UpdateChallengeProgress(const ProgressUpdate& update) {
    if (update.progress.empty()) return;
    Brimwold::Season::SeasonAPI::GetInstance()
        ->UpdateSeasonChallenge(APIUtils::getCurrentAuthToken(), WriteFlat(update))
        .Then([] { Log::Info("Updated Challenge Progress."); })
        .Catch([](const Error& error) { Log::Error("Error Updating Challenge Progress: {}", error.what()); });
}

} // namespace

void Challenges::GenerateAllProgress() {
    const auto currentChallengeData = Session::Read<SeasonState>().currentChallengeData;
    if (!currentChallengeData || !Season::IsRunning()) return;
    for (const TimeRange timeRange : {TimeRange::Daily, TimeRange::Weekly, TimeRange::Seasonly})
        for (const auto& progress : ListOf(*currentChallengeData, timeRange))
            if (progress) currentChallengeData->allProgress[progress->challengeId] = progress;
}

void Challenges::IncrementStreakChallenges(int streak, bool retry) {
    // The retry flag stops a second fetch if there is still no season. When the fetch fails, this
    // streak is not counted.
    if (!Season::currentSeason() && !retry)
        return Season::GetCurrentSeason([streak] { IncrementStreakChallenges(streak, true); });
    const auto currentChallengeData = Session::Read<SeasonState>().currentChallengeData;
    if (!currentChallengeData || !Season::IsRunning() || Player::IsInTutorial()) return;

    ProgressUpdate changed;
    for (const Challenge& challenge : currentChallengeData->challenges) {
        if (!IsStep(challenge, streak)) continue;
        const ProgressPtr progress = CreateChallengeProgressIfNeeded(*currentChallengeData, challenge);
        if (progress->achieved) continue;
        if (++progress->count >= challenge.count) AchieveChallenge(*progress, challenge);
        changed.progress.push_back(progress);
    }
    UpdateChallengeProgress(changed);
}

Challenges::ProgressPtr Challenges::FindChallengeProgress(int challengeId) {
    const auto currentChallengeData = Session::Read<SeasonState>().currentChallengeData;
    if (!currentChallengeData) return nullptr;
    // Uses find because operator[] would leave a null record behind for an unknown id.
    const auto found = currentChallengeData->allProgress.find(challengeId);
    return found == currentChallengeData->allProgress.end() ? nullptr : found->second;
}

std::vector<Challenge> Challenges::GetChallengesByTimeRange(TimeRange timeRange) {
    const auto currentChallengeData = Session::Read<SeasonState>().currentChallengeData;
    if (!currentChallengeData) return {};
    auto challenges = currentChallengeData->challenges;
    // Filters a copy, so the season's own list keeps all its challenges.
    std::erase_if(challenges, [&](const Challenge& challenge) { return challenge.timeRange != timeRange; });
    return challenges;
}
