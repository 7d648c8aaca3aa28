/*
 * Loads the current season into the session's SeasonState, and syncs, presents and resets it from
 * there. GetCurrentSeason has to succeed first, since syncing, the icon and the popups do nothing
 * without a season. It stores the season and its challenge data, indexes the progress and pays in
 * waiting amulets before it tells the caller.
 */
#include "progression/season/Season.h"

#include "api/endpoints/SeasonAPI.h"
#include "api/platform/SeasonAPI.h"
#include "core/Config.h"
#include "core/QHEventManger.h"
#include "core/Session.h"
#include "engine/json/Records.h"
#include "engine/text/Url.h"
#include "hud/overlay/GameOverlayWindowScript.h"
#include "net/APIUtils.h"
#include "progression/season/SeasonState.h"
#include "state/QueuesController.h"

std::optional<SeasonData> Season::ReadSeason(int status, const std::string& text) {
    // A successful status with an empty object for a body counts as no season.
    if (!IsSuccess(status) || ParseObject(text).empty()) return std::nullopt;
    auto season = ReadFlat<SeasonData>(text);
    return season && season->IsWellFormed() ? season : std::nullopt;
}

void Season::GetCurrentSeason(Action onSuccess, Action onFail) {
    Marrowbright::API::SeasonAPI::GetCurrentSeason([onSuccess, onFail](int status, const std::string& text) {
        auto season = ReadSeason(status, text);
        if (!season) {
            Log::Error("Error Getting Season: {}", text);
            return Notify(onFail);
        }
        // The session is looked up when the answer arrives, since it may have ended during the
        // request; the season is then dropped and onFail is told.
        SeasonState* state = Session::CurrentPart<SeasonState>();
        if (!state) return Notify(onFail);
        state->currentSeason = std::make_shared<SeasonData>(std::move(*season));
        state->currentChallengeData = state->currentSeason->challengeData;
        // Reads the season and its challenge data back from the session, so both have to be stored
        // by now.
        Challenges::GenerateAllProgress();
        // The counter is set to 0 before the amulets are added: with 30 waiting, AddRewardAmulets
        // gets 30 and finds 0 still waiting, so none are paid twice.
        if (state->amuletsAwaitingSeason > 0) AddRewardAmulets(std::exchange(state->amuletsAwaitingSeason, 0));
        GameOverlayWindowScript::RefreshSeasonButton();
        Notify(onSuccess);
    });
}

// onSynced runs only after a successful update; without a season, or on an error, it is not
// called.
void Season::SyncSeasonProgress(Action onSynced) {
    if (!currentSeason()) return;
    // The record is not logged, because it holds the player's name.
    Log::Info("Syncing Season Progress");
    Brimwold::Season::SeasonAPI::GetInstance()
        ->UpdateSeasonProgress(APIUtils::getCurrentAuthToken(), WriteTyped(currentSeason()->progress))
        .Then([onSynced] {
            Log::Info("Season Synced");
            QHEventManger::Raise<&GameEvents::OnSeasonProgressUpdated>();
            Notify(onSynced);
        })
        .Catch([](const Error&) { Log::Error("Error updating Season Progress"); });
}

void Season::SetSeasonIcon() {
    if (!currentSeason() || currentSeason()->seasonIconPath.empty()) return;
    const auto url = Config::Address("images", "seasonicons/" + PercentEncode(currentSeason()->seasonIconPath));
    Http::Get(url, [season = currentSeason()](const Http::Response& response) {
        // Compares the objects, not their ids: if the season was replaced or reloaded during the
        // download, the icon is dropped.
        if (season != currentSeason()) return;
        GameOverlayWindowScript::ShowSeasonButton(response.Succeeded());
        if (!response.Succeeded()) return Log::Error("error setting season icon on btn: {}", response.error);
        season->seasonIcon = response.body;
        GameOverlayWindowScript::ShowSeasonClaimAlerts();
        GameOverlayWindowScript::RefreshSeasonButton();
    });
}

void Season::ShowDuePopups() {
    if (!currentSeason()) return;
    std::vector<QueuesController::SeasonPopup> openTiers;
    for (const auto& tier : currentSeason()->tiers)
        if (!tier.isLocked) openTiers.push_back({tier.GetQueueKey(), tier.unlockPopup});

    QueuesController::SetSeasonTrailerQueue();
    QueuesController::SetSeasonTierPopupQueue(openTiers);
    QueuesController::SetSeasonStartEndPopupQueue(currentSeason()->seasonId,
                                                  {currentSeason()->GetQueueKey(), currentSeason()->startPopupImage});
}

void Season::Reset() {
    // A fresh state also discards amulets still waiting for a season.
    if (SeasonState* state = Session::CurrentPart<SeasonState>()) *state = {};
}

std::shared_ptr<SeasonData> Season::currentSeason() {
    return Session::Read<SeasonState>().currentSeason;
}

bool Season::IsRunning() {
    const auto& season = Session::Read<SeasonState>().currentSeason;
    return season && !season->seasonOver;
}

int Season::GetCurrentTier() {
    // With 30 tiers, a currentTierId of 31 gives 30; without a season the tier is 1.
    return currentSeason() ? std::min(currentSeason()->progress.currentTierId, currentSeason()->tierCount) : 1;
}
