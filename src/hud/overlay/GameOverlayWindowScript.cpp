/*
 * Keeps the counters, badges and texts of the HUD in step with the session. Awake publishes the
 * one live HUD in `instance`, clears what an earlier HUD left behind and wires the buttons; the
 * static setters then reach the widgets through `instance`. The shield is the one thing polled
 * each frame, while the rest changes when a setter or an event calls. Leaderboard points travel
 * from the service into the player's profile, and from there to the button's text.
 */
#include "hud/overlay/GameOverlayWindowScript.h"

#include "api/Attack.h"
#include "api/FriendsList.h"
#include "api/Player.h"
#include "api/endpoints/SocketIOLeaderboardAPI.h"
#include "core/Config.h"
#include "core/QHEventManger.h"
#include "core/Session.h"
#include "core/windows/UIManager.h"
#include "engine/http/Http.h"
#include "engine/json/Json.h"
#include "engine/runtime/Time.h"
#include "engine/text/Numbers.h"
#include "hud/HudState.h"
#include "net/SocketIOWrapper.h"
#include "scene/SceneManager.h"
#include "state/SceneState.h"
#include "state/ShopState.h"
#include "state/TutorialProgress.h"

namespace {

// A body of `[{"score": 120}]` gives 120, as only the first entry is read. A failed status, text
// that does not parse, something other than an array, and an empty array all give 0.
int ReadPoints(int status, const std::string& text) {
    if (status != 200) {
        Log::Error("Error getting leaderboard points: {}", Http::StatusName(status));
        return 0;
    }
    const auto ranks = TryParseJson(text);
    if (ranks && ranks->is_array() && !ranks->empty()) return IntField(ranks->front(), "score");
    Log::Info("No leaderboard record found");
    return 0;
}

} // namespace

void GameOverlayWindowScript::Awake() {
    if (!SceneManager::instance) return;
    // This must precede WireButtons, which shows some parts through Show(), and Show() does
    // nothing until `instance` is set.
    instance = this;
    if (HudState* hud = Session::CurrentPart<HudState>()) *hud = {};
    // Like the guidance's requests to the HUD, the shop's tab arrow lasts only as long as this HUD: a child who leaves
    // in the middle of a guided step leaves no arrow in the next child's shop.
    if (ShopState* shop = Session::CurrentPart<ShopState>()) shop->HighlightShopCategory = Common::ShopCategory::None;
    WireButtons();
    UIManager::ShowWindow("PointsBanner", true);
    // New mail only switches the badge on. Its number comes from DisplayMailboxNotifs.
    SocketIOWrapper::OnMailReceived().Add(this, [this] { mailAlert->SetActive(true); });
    // The count itself keeps the badge quiet in the tutorial's first part.
    QHEventManger::Listen<&GameEvents::OnMailcountUpdated>(this, DisplayMailboxNotifs);
}

void GameOverlayWindowScript::Start() {
    // Show() also asks whether the button's window exists, so even an internal admin sees this
    // only where there is a FindUserWindow.
    Show("FindUser", Player::IsInternalAdmin());
    Show("DebugClock", Config::DebugMode());
}

void GameOverlayWindowScript::Update() {
    // `shieldShown` starts empty, and an empty optional differs from both true and false, so the
    // first frame always draws. After that only a change does: with an end time of 100 the shield
    // is on at 99 and off from 100.
    if (const bool active = Time::Now() < Session::Read<SceneState>().shieldEndTime; shieldShown != active)
        ShowShield(active);
}

void GameOverlayWindowScript::ShowShield(bool active) {
    shieldShown = active;
    shield->SetText(active ? "ON" : "OFF");
    shield->SetToolTip(active ? "Shield is active! Your shards are protected." : "Shield is not active.");
    shield->Set("color", active ? Color{0, 1, 0, 1} : Color{1, 0, 0, 1});
    shield->SetTint(active ? Color{1, 1, 1, 1} : Color{0.5f, 0.5f, 0.5f, 1});
}

void GameOverlayWindowScript::UpdateGameClock() {
    SetChallengesLable();
    // A player whose clock has never moved is shown where to begin.
    Show("Read/Nudge", Session::Read<SceneState>().gameClock == 0 && !Player::IsInTutorial());
}

// Three challenges read "x3". At 0 the label is hidden, though its text is still written.
void GameOverlayWindowScript::SetChallengesLable() {
    if (!instance) return;
    const int challenges = SceneManager::GetNumAttacks();
    instance->challengeAlert->SetActive(challenges > 0);
    instance->challengeAlert->SetText(fmt::format("x{}", challenges));
}

void GameOverlayWindowScript::SetUsername(const std::string& name) {
    if (instance) instance->usernameText->SetText(name);
}

void GameOverlayWindowScript::SetShards(int shards) {
    if (instance) instance->shardText->SetText(std::to_string(shards));
}

void GameOverlayWindowScript::SetTimeBoostActive(bool active) {
    if (!instance) return;
    instance->timeBoostButton->SetSelected(active);
    // The number left is read at the moment of the call, so whoever changes it has to call this
    // again for the badge to follow.
    instance->timeBoostCount->SetNotif(active, Session::Read<SceneState>().timeBoostLeft);
    instance->timeBoostIcon->SetActive(active);
}

// Starts the blinking once and leaves it alone while it runs, so repeated calls with unseen
// attacks neither stack a second timer nor restart the rhythm.
void GameOverlayWindowScript::ShowDefenseAlerts() {
    if (!instance) return;
    const Ref<Object> alert = instance->defenseAlert;
    if (Attack::GetUnseenAttackNum() <= 0) {
        // The blinking stops before the badge is hidden, since a later tick would toggle it back
        // on.
        instance->defenseBlink.Stop();
        alert->SetActive(false);
    } else if (!instance->defenseBlink.IsRunning()) {
        alert->SetActive(true);
        // The callback holds its own reference to the badge, so it does not go through `instance`,
        // which may have changed by the next tick.
        instance->defenseBlink = instance->Repeat(2, 2, [alert] { alert->SetActive(!alert->IsActive()); });
    }
}

void GameOverlayWindowScript::ShowFriendReqAlerts() {
    const int requests = FriendsList::GetPendingRequestsNum();
    if (instance) instance->friendReqAlert->SetNotif(requests > 0, requests);
}

void GameOverlayWindowScript::ShowSeasonClaimAlerts() {
    const auto season = FindSeasonBadge();
    // Without a season badge this counts 0, which clears the alert.
    const int waiting = season ? season->RewardsToClaim() : 0;
    if (instance) instance->seasonClaimAlert->SetNotif(waiting > 0, waiting);
}

Ref<SeasonBadge> GameOverlayWindowScript::FindSeasonBadge() {
    return instance ? instance->GetObject().Require("Season").Get<SeasonBadge>() : nullptr;
}

void GameOverlayWindowScript::RefreshSeasonButton() {
    if (const auto season = FindSeasonBadge()) season->OnSeasonStatusUpdate();
}

void GameOverlayWindowScript::AdjustSeasonClaimAlert(int adjustment) {
    if (!instance) return;
    // The badge's own text is the running count, and text that is no number counts as 0. From "3",
    // an adjustment of -1 leaves 2; from "1", -2 stops at 0 and hides the badge.
    const int count = std::max(0, ParseInt(instance->seasonClaimAlert->Text()).value_or(0) + adjustment);
    instance->seasonClaimAlert->SetNotif(count > 0, count);
}

void GameOverlayWindowScript::DisplayMailboxNotifs(int mailCount) {
    // In the first part of the tutorial the badge is left as it is, neither shown nor hidden.
    if (!instance || (Player::IsInTutorial() && !TutorialProgress::PartOneFinished())) return;
    instance->mailAlert->SetActive(mailCount > 0);
    if (mailCount > 0) instance->mailAlert->SetText(std::to_string(mailCount));
}

void GameOverlayWindowScript::GetLeaderboardPoints() {
    SocketIOLeaderboardAPI::GetLeaderboardPoints([](int status, const std::string& text) {
        // The answer comes later, when the profile or the HUD may be gone. The callback captures
        // nothing and tests for each: without a HUD the profile still gets the points, and only
        // the text is skipped.
        if (auto* profile = Player::EditProfile()) profile->leaderboardPoints = ReadPoints(status, text);
        SetLocalLeaderboardPoints();
    });
}

void GameOverlayWindowScript::SetLocalLeaderboardPoints() {
    if (instance && Player::Read().playerResponse)
        instance->leaderboardPointsText->SetText(std::to_string(Player::Read().playerResponse->leaderboardPoints));
}

void GameOverlayWindowScript::AddLeaderboardPoints(int points) {
    // The sum is kept in the profile even without a HUD, and holds until the next answer from the
    // service replaces it.
    if (auto* profile = Player::EditProfile()) profile->leaderboardPoints += points;
    SetLocalLeaderboardPoints();
}

std::string GameOverlayWindowScript::GetLeaderboardPointsText() {
    return instance ? instance->leaderboardPointsText->Text() : "0";
}
