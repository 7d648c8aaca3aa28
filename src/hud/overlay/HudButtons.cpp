// What the HUD's buttons do, and which of them are shown.

#include "api/Player.h"
#include "core/Config.h"
#include "core/Constants.h"
#include "core/QHEventManger.h"
#include "core/Session.h"
#include "core/windows/UIManager.h"
#include "hud/HudState.h"
#include "hud/ReadingDesk.h"
#include "hud/WindowRoles.h"
#include "hud/gates/ChallengeBuildings.h"
#include "hud/gates/FeatureGateButton.h"
#include "hud/inventory/RewardsMenuWindowScript.h"
#include "hud/overlay/GameOverlayWindowScript.h"
#include "scene/SceneItems.h"
#include "telemetry/AnalyticsController.h"
#include "telemetry/AnalyticsDispatcher.h"

namespace {

using Feature = FeatureGates::FEATURE;

// Matches the whole path, so "Shop" depends on its window while "Shop/Arrow" does not. A part that
// is not in the table, such as "Read" or "DebugClock", counts as leading somewhere.
bool LeadsSomewhere(std::string_view part) {
    // The views point at string literals, which last as long as the program, so a static map can
    // hold them without copies. Shards and Shield hang on the matchmaking window, although a click
    // on Shards opens the leaderboard.
    static const std::map<std::string_view, std::string_view> windows{
        {"Achievements", "AchievementWindow"},
        {"Army", "TrainTroopsWindow"},
        {"AttackLog", "AttackLogWindow"},
        {"Challenge", "MatchmakingWindow"},
        {"FindUser", "FindUserWindow"},
        {"Friends", "FriendsListWindow"},
        {"Mailbox", "MailboxWindow"},
        {"Rewards", "RewardsMenuWindow"},
        {"Season", "SeasonMenuWindow"},
        {"Settings", "SettingsWindow"},
        {"Shards", "MatchmakingWindow"},
        {"Shield", "MatchmakingWindow"},
        {"Shop", "ShopWindow"},
    };
    const auto found = windows.find(part);
    return found == windows.end() || UIManager::HasWindow(found->second);
}

} // namespace

// Finds each button by name, gives it a Button where it has none, and attaches its action. Call it
// once for each HUD, as a second call would add every handler and feature gate again.
void GameOverlayWindowScript::WireButtons() {
    // With a key, the click is tracked before the action runs. The key is kept as a bare pointer,
    // so it has to outlive the button, as a string literal does.
    const auto wire = [this](const char* name, std::function<void()> action, const char* key = nullptr) {
        const auto button = GetObject().Require(name).GetOrAdd<Button>();
        button->OnClick.Add(this, [key, action = std::move(action)] {
            if (key) Track(key);
            action();
        });
        return button;
    };
    // The handlers named OnClick... and ShowMailbox do their own tracking, because other windows
    // call some of them directly. Giving them a key here as well would record each click twice.
    wire("Read", OnClickQuestionButton);
    wire("Shop", OnClickShopButton);
    wire("Challenge", OnClickAttackButton);
    wire("Army", OnClickArmyButton);
    wire("Rewards", OnClickRewardsMenuButton);
    wire("Mailbox", ShowMailbox);
    wire("DebugClock", ClickDebugClockButton);
    wire("Achievements", UIManager::ShowAchievementWindow);
    wire("HelpTopics", UIManager::ShowHelpMenu);
    wire("Friends", [] { UIManager::Open("FriendsListWindow"); });
    wire("FindUser", [] { UIManager::Open("FindUserWindow"); });
    wire("TimeBoost", UIManager::ShowTimeBoostWindow, "ClickBtn:Timeboost");
    wire("Season", [] { UIManager::ShowNewSeasonWindow(false); }, "ClickBtn:Season");
    wire("Settings", [] { UIManager::Open("SettingsWindow"); }, "ClickBtn:Settings");
    wire("AttackLog", UIManager::ShowAttackLogWindow, "ClickBtn:AttackLog");

    // These three show something too, so they stay where they lead nowhere.
    const bool hasRankings = UIManager::HasWindow("LeaderboardWindow");
    wire("Points", OnClickLeaderboardButton)->SetInteractable(hasRankings);
    wire("Shards", UIManager::ShowLeaderboardWindow, "ClickBtn:Account")->SetInteractable(hasRankings);
    wire("PlayerMenu", UIManager::ShowPlayerMenu, "ClickBtn:PlayerMenu")
        ->SetInteractable(UIManager::HasWindow("PlayerMenu"));

    // SetAllButtons does not touch these three, so they get their visibility here, according to
    // whether their windows exist.
    for (const char* part : {"Shards", "Shield", "AttackLog"}) Show(part, true);
    // Naming std::pair in the first entry fixes the type of the list, which could not be deduced
    // from bare braces alone. UpdateFeatureGateButtons later finds the gates added here.
    for (const auto& [name, feature] : {std::pair{"Rewards", Feature::REWARDMENU},
                                        {"Season", Feature::SEASONMENU},
                                        {"Friends", Feature::FRIENDSLIST},
                                        {"TimeBoost", Feature::TIMEBOOST}})
        GetObject().Require(name).Add<FeatureGateButton>()->feature = feature;
}

void GameOverlayWindowScript::Track(const char* key) {
    // The event is recorded against the HUD's window, so without a HUD there is nothing to record
    // it on and it is dropped.
    if (instance) AnalyticsDispatcher::TrackWindowEvent(*instance, key);
}

void GameOverlayWindowScript::OnClickQuestionButton() {
    Track("ClickBtn:Question");
    // A HUD whose template gave it no reading desk still tracks the click, but asks nothing.
    if (instance && instance->reading) instance->reading->AskForQuestion();
}

void GameOverlayWindowScript::OnClickShopButton() {
    Track("ClickBtn:Shop");
    UIManager::ShowShopWindow(Constants::screen_base);
    AnalyticsController::OpenStore();
}

void GameOverlayWindowScript::OnClickAttackButton() {
    Track("ClickBtn:Challenge");
    std::vector<int> missing;
    // `missing` goes in empty and is filled by the check. It matters only on refusal, when it
    // supplies the text of the alert; the tutorial event below is also sent only then.
    if (ChallengeBuildings::IsAbleToChallenge(missing, true)) return UIManager::ShowMatchmakingWindow();
    UIManager::ShowAlert(ChallengeBuildings::GetBuildChallengesBuildingsHelpString(missing), 5);
    AnalyticsDispatcher::SendEvent("Tutorial:5:ClickChallengeBtn");
}

void GameOverlayWindowScript::OnClickArmyButton() {
    Track("ClickBtn:Army");
    UIManager::ShowTrainTroopsWindow(false);
    // The window has to be opened before it can be found. The cast comes back empty when there is
    // no such window or it is not an ArmyView, and then only the opening was asked for.
    if (const auto army = UIManager::Find("TrainTroopsWindow").As<ArmyView>()) army->ShowArmyContainer();
}

void GameOverlayWindowScript::OnClickRewardsMenuButton() {
    Track("ClickBtn:Inventory");
    AnalyticsController::InventoryOpened();
    SceneItems::Live().DeselectSelected();
    UIManager::ShowRewardsMenuWindow();
    // The request to open may have produced no window, so listeners are told only when there is an
    // instance of it.
    if (RewardsMenuWindowScript::instance) QHEventManger::Raise<&GameEvents::OnRewardsMenuWindowOpened>();
}

void GameOverlayWindowScript::OnClickLeaderboardButton() {
    Track("ClickBtn:Leaderboard");
    UIManager::ShowLeaderboardWindow();
}

void GameOverlayWindowScript::ShowMailbox() {
    Track("ClickBtn:Mailbox");
    UIManager::Open("MailboxWindow");
}

void GameOverlayWindowScript::ClickDebugClockButton() {
    if (Config::DebugMode() && instance && instance->reading) instance->reading->AdvanceByDebugClock();
}

// Hiding always takes effect, but showing is only a request: Show("Shop", true) hides the button
// in a game without a ShopWindow. Change visibility through here, or a button may appear that
// leads nowhere.
void GameOverlayWindowScript::Show(const char* part, bool active) {
    if (instance) instance->GetObject().Require(part).SetActive(active && LeadsSomewhere(part));
}

// Passing true does not keep every arrow. The shop and challenge calls leave their arrow argument
// at false and so take those arrows down, while the question arrow follows HudState.
void GameOverlayWindowScript::SetAllButtons(bool active) {
    if (!instance) return;
    ShowShopButton(active);
    ShowSettingsButton(active);
    ShowAttackButton(active);
    ShowQuestionButton(active);
    ShowAchievementButton(active);
    ShowAchievementOverlay(active);
    ShowRewardButton(active);
    ShowTimeBoostButton(active);
    ShowFriendsButton(active);
    ShowMailboxButton(active);
    const auto season = FindSeasonBadge();
    // Needs both a badge on the HUD and a season in it. The badge is tested first because it may
    // be empty.
    ShowSeasonButton(active && season && season->HasSeason());
    // The army button is hidden for true as well as false, so whoever wants it calls
    // ShowArmyButton afterwards.
    ShowArmyButton(false);
    UIManager::ShowNotifAlert();
}

void GameOverlayWindowScript::ShowShopButton(bool active, bool showArrow) {
    Show("Shop", active);
    Show("Shop/Arrow", showArrow);
}

void GameOverlayWindowScript::ShowAttackButton(bool active, bool showArrow) {
    Show("Challenge", active);
    Show("Challenge/Arrow", showArrow);
}

void GameOverlayWindowScript::ShowQuestionButton(bool active) {
    Show("Read", active);
    // The arrow follows the stored flag, not an argument, so it comes back each time this runs
    // until HideQuestionArrow clears the flag.
    Show("Read/Arrow", Session::Read<HudState>().showQuestionArrow);
}

void GameOverlayWindowScript::ShowSettingsButton(bool active) {
    Show("Settings", active);
    // The help is a page of the settings. Without those it takes their place.
    Show("HelpTopics", active && !LeadsSomewhere("Settings"));
}

void GameOverlayWindowScript::ShowMailboxButton(bool active) {
    Show("Mailbox", active);
    // A HUD built anew hears no count until the next letter, so it shows the one the mailbox has.
    if (active) DisplayMailboxNotifs(Session::Read<MailboxCount>().unreadMessageCount);
}

void GameOverlayWindowScript::ShowAchievementOverlay(bool active) {
    if (active) Show("AchievementOverlay", true);
}

void GameOverlayWindowScript::UpdateFeatureGateButtons() {
    if (!instance) return;
    for (const auto& gate : instance->GetObject().GetAllInChildren<FeatureGateButton>())
        gate->SetStandardFeatureButton();
}

void GameOverlayWindowScript::HideQuestionArrow() {
    // Hiding the arrow alone would not last, as the next ShowQuestionButton reads this flag and
    // would show it again.
    if (HudState* hud = Session::CurrentPart<HudState>()) hud->showQuestionArrow = false;
    Show("Read/Arrow", false);
}

void GameOverlayWindowScript::HideShopArrow() {
    Show("Shop/Arrow", false);
    // The state is separate from the widgets, so the restriction is lifted even when there is no
    // HUD to hide an arrow on.
    if (HudState* hud = Session::CurrentPart<HudState>(); hud && !Player::IsInTutorial()) hud->restrictedItem = -1;
}

// Leaves out the arrows on Read, Shop and Challenge, which have their own functions; the first two
// also have state to clear.
void GameOverlayWindowScript::HideArrows() {
    for (const char* arrow : {"Achievements/Arrow", "Rewards/Arrow", "PlayerArrow"}) Show(arrow, false);
}
