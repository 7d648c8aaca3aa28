#pragma once

#include "core/widgets/NotifBadge.h"
#include "core/windows/ITrackableWindow.h"
#include "core/windows/WindowScript.h"
#include "engine/ui/Button.h"
#include "hud/ReadingDesk.h"
#include "hud/WindowRoles.h"
#include "records/Common.h"

class RewardsMenuWindowScript;

/// The buttons, counters and guidance arrows around the player's own base. One lives for each stay on that base.
///
/// The operations are static and do nothing while there is no HUD. A button whose window is not in the game stays
/// hidden whatever is asked. The buttons are in HudButtons.cpp.
class GameOverlayWindowScript : public WindowScript, public ITrackableWindow {
public:
    static inline Ref<GameOverlayWindowScript> instance;

    std::string WindowID() const override { return "GameHUD"; }

    /// What its READ button and debug clock lead to; given by its template.
    Ref<ReadingDesk> reading;

    /// Other windows call these to take the same road as the button. Without a HUD they do nothing.
    static void OnClickQuestionButton();
    static void OnClickShopButton();
    static void OnClickRewardsMenuButton();
    static void OnClickLeaderboardButton();
    static void ShowMailbox();
    /// In a debug build, moves the clock by a minute and hands out what a correct answer would.
    static void ClickDebugClockButton();

    /// Also plays the toasts that have been waiting.
    static void SetAllButtons(bool active);
    static void ShowShopButton(bool active, bool showArrow = false);
    static void ShowAttackButton(bool active, bool showArrow = false);
    static void ShowQuestionButton(bool active);
    static void ShowRewardButton(bool active) { Show("Rewards", active); }
    static void ShowArmyButton(bool active) { Show("Army", active); }
    static void ShowTimeBoostButton(bool active) { Show("TimeBoost", active); }
    static void ShowSeasonButton(bool active) { Show("Season", active); }
    /// After the season has been fetched, or its icon has arrived.
    static void RefreshSeasonButton();
    static void ShowFriendsButton(bool active) { Show("Friends", active); }
    static void ShowSettingsButton(bool active);
    static void ShowAchievementButton(bool active) { Show("Achievements", active); }
    static void ShowMailboxButton(bool active);
    /// A strip that is shown stays shown.
    static void ShowAchievementOverlay(bool active);
    static void UpdateFeatureGateButtons();

    static void ShowAchievementArrow(bool active) { Show("Achievements/Arrow", active); }
    static void HideQuestionArrow();
    static void HideAttackArrow() { Show("Challenge/Arrow", false); }
    /// Outside the tutorial this also lifts the shop's restriction.
    static void HideShopArrow();
    static void HideArrows();

    static void UpdateGameClock();
    static void SetChallengesLable();
    static void SetUsername(const std::string& name);
    static void SetShards(int shards);
    static void SetTimeBoostActive(bool active);

    static void ShowDefenseAlerts();
    static void ShowFriendReqAlerts();
    static void ShowSeasonClaimAlerts();
    static void AdjustSeasonClaimAlert(int adjustment);
    static void DisplayMailboxNotifs(int mailCount);

    /// Asks the leaderboard service, and keeps its answer in the profile.
    static void GetLeaderboardPoints();
    static void SetLocalLeaderboardPoints();
    static void AddLeaderboardPoints(int points);
    static std::string GetLeaderboardPointsText();

    Child<Button> attackButton{this, "Challenge"};
    Child<Button> leaderboardPointsText{this, "Points"};
    Child<Object> rewardArrow{this, "Rewards/Arrow"};
    Child<Object> PlayerInfoArrow{this, "PlayerArrow"};

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void WireButtons();
    void ShowShield(bool active);
    static void OnClickAttackButton();
    static void OnClickArmyButton();
    static void Track(const char* key);
    static void Show(const char* part, bool active);
    /// The season's button, which progression puts on the HUD; empty without a HUD, or before the season has put it.
    static Ref<SeasonBadge> FindSeasonBadge();

    std::optional<bool> shieldShown;
    RoutineHandle defenseBlink;

    Child<Label> usernameText{this, "Username"};
    Child<Button> shardText{this, "Shards"};
    Child<Button> shield{this, "Shield"};
    Child<Button> timeBoostButton{this, "TimeBoost"};
    Child<NotifBadge> timeBoostCount{this, "TimeBoost/Count"};
    Child<Object> timeBoostIcon{this, "Read/Boosted"};
    Child<Label> challengeAlert{this, "Challenge/Count"};
    Child<NotifBadge> friendReqAlert{this, "Friends/Count"};
    Child<NotifBadge> seasonClaimAlert{this, "Season/Count"};
    Child<Label> mailAlert{this, "Mailbox/Count"};
    Child<Object> defenseAlert{this, "AttackLog/Count"};
};
