#pragma once

#include "core/windows/ITrackableWindow.h"
#include "core/windows/WindowScript.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "social/leaderboards/LeaderboardService.h"

/// One place of a board.
class LeaderboardRowView : public Element {
public:
    void Init(const RankItem& rankItem, bool isPlayer);

private:
    Child<Label> positionText{this, "Position"};
    Child<Label> nameText{this, "Name"};
    Child<Label> scoreText{this, "Score"};
    Child<Element> medalImage{this, "Medal"};
};

/// "March 3rd", in the player's language as far as the game has one.
std::string FormattedLeaderboardDate(const std::string& isoDate);

/// The boards of the fortnight in two tabs, the player's own place below them, and the prizes beside them. Which
/// leaderboard window the HUD opens is a setting; see docs/configuration.md.
class LeaderboardWindow : public WindowScript, public ITrackableWindow {
public:
    static constexpr auto PeriodFlag = "latestLeaderboardDate";

    std::string WindowID() const override { return "Leaderboard"; }

private:
    void Awake() override;
    void OnDestroy() override;
    void Loaded();
    void CheckPeriod();
    void ShowTab(bool isClass);
    void ShowRanking(const std::vector<RankItem>& ranks);
    void ShowOwnRow(const std::optional<RankItem>& row);
    void PopulateRewards();
    void ToggleLoadingOverlay(bool enabled);

    Child<Button> studentButton{this, "StudentButton"};
    Child<Button> classButton{this, "ClassButton"};
    Child<Label> periodText{this, "PeriodText"};
    Child<ScrollView> rows{this, "Rows"};
    Child<Label> message{this, "Message"};
    Child<Element> loadingOverlay{this, "LoadingOverlay"};
    Child<LeaderboardRowView> yourPositionRow{this, "YourPosition"};
    Child<Label> rewardNames[4]{
        {this, "Reward1Name"}, {this, "Reward2Name"}, {this, "Reward3Name"}, {this, "Reward4Name"}};
    Child<Label> rewardAmountText{this, "RewardAmount"};
    Child<Element> ended{this, "Ended"};
    Child<Button> endedClaim{this, "EndedClaim"};
    Child<Button> endedClose{this, "EndedClose"};

    std::unique_ptr<LeaderboardService> service;
    std::vector<Ref<LeaderboardRowView>> shownRows;
    bool isClass = false;
};
