#pragma once

#include "api/World.h"
#include "core/windows/WindowScript.h"
#include "gamedata/SceneData.h"
#include "hud/rewards/RewardItemScript.h"

/// One chapter of the campaign with the prize it gives, won or still to win.
class SPRewardItem : public Element {
public:
    void SetItemInfo(const World::LevelConfig& level);
    /// The prize shown for a chapter: the first of the last of its avatar, building, troop and consumable lists that
    /// has any; a consumable is shown at tier 1.
    static RewardPtr ChooseReward(const World::LevelConfig& level);

private:
    Child<Label> num{this, "Num"};
    Child<Label> title{this, "Title"};
    Child<RewardItemScript> rewardThumb{this, "RewardTile"};
    World::LevelConfig level;
};

/// The campaign's chapters and their prizes. Before it shows them it grants again what a won chapter gave and the
/// player no longer holds.
class ShowcaseWindowScript : public WindowScript {
public:
    static inline Ref<ShowcaseWindowScript> instance;

    /// The prizes of this won chapter that the player's base lacks; consumables, worlds and pets are never given again.
    static RewardData MissingRewards(const World::LevelConfig& level, const SceneData& base);
    void CheckForPreviousRewards();
    void RenderRewards();

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    Child<Object> rewardList{this, "RewardList"};
    Child<Object> loadingContent{this, "LoadingContent"};
};
