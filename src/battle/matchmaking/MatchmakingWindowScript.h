#pragma once

#include "battle/matchmaking/WorldBuilder.h"
#include "core/widgets/MenuTabController.h"
#include "core/widgets/NotifBadge.h"
#include "core/windows/WindowScript.h"
#include "hud/boost/TimeValue.h"
#include "hud/prices/RArozCost.h"

#include <array>

/// Where every challenge begins. One page finds an opponent at a chosen difficulty, for the match cost in gold; the
/// other holds the campaign's map, whose levels open by reading.
class MatchmakingWindowScript : public WindowScript {
public:
    static inline Ref<MatchmakingWindowScript> instance;
    /// While set, the window cannot be closed: the tutorial leads the player through it. Every change of the scene's
    /// mode clears it, and so does a refused challenge.

    static constexpr auto BadgesText = "Badges Earned";
    static constexpr auto NotEnoughZodev = "You don't have enough Zodev.";
    static constexpr auto WindowId = "MatchmakingWindow";

    void OnAttackButtonClick();
    void AttemptPurchaseAttach();
    void ShowMultiPage();
    void ShowSinglePage();
    void ChangeDifficulty(int val);
    void SetDiff();
    static std::string GetDiffCacheKey();
    void UpdateAttackBadge();
    void ToggleLoadingOverlay(bool show) { loadingOverlay->SetActive(show); }
    void Close() override;

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void PrepareTutorialScreen();
    void PlaySPIntroVideo();
    /// Clears DisableClose after a refusal.
    static void Refused();

    Child<Object> multiPage{this, "MultiPage"};
    Child<Object> singlePage{this, "SinglePage"};
    Child<MenuTabController> multiButton{this, "MultiButton"};
    Child<MenuTabController> singleButton{this, "SingleButton"};
    Child<Label> attackCount{this, "AttackSlider"};
    Child<TimeValue> timeToAttack{this, "TimeValueToAttack"};
    Child<Label> matchCost{this, "MatchCost"};
    Child<Label> numShards{this, "NumShards"};
    Child<Button> attackButton{this, "AttackButton"};
    Child<Button> purchaseButton{this, "PurchaseAttackButton"};
    Child<RArozCost> purchasePrice{this, "PurchaseAttackButton/Price"};
    Child<Button> attackLogButton{this, "AttackLogButton"};
    Child<NotifBadge> attackBadge{this, "AttackBadge"};
    Child<Button> rankingsButton{this, "ShardRankingsButton"};
    Child<Button> showcaseButton{this, "ShowcaseButton"};
    Child<Button> videoButton{this, "IntroVideoButton"};
    Child<Button> debugRewardButton{this, "DebugGetRewardButton"};
    Child<Object> loadingOverlay{this, "LoadingOverlay"};
    Child<Object> matchmakingArrow{this, "MatchmakingArrow"};
    Child<Object> destroyOnTutorial{this, "DestroyOnTutorial"};
    Child<WorldBuilder> worldBuilder{this, "WorldMap"};
    std::array<Child<Button>, 4> difficulties{{{this, "Diff1"}, {this, "Diff2"}, {this, "Diff3"}, {this, "Diff4"}}};
};
