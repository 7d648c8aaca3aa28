/*
 * Lists the chapters of the current world with one prize each, after granting again what won
 * chapters gave and the stored base lacks. Start does the granting first, against whatever world
 * is already current, and then asks for the world; its answer rebuilds the rows and hides the
 * loading content. The prize on a row comes from ChooseReward and is picked independently of what
 * MissingRewards finds.
 */
#include "hud/showcase/ShowcaseWindowScript.h"

#include "engine/runtime/Templates.h"
#include "state/DataBaseManager.h"

namespace {

// With byName the name alone decides. Otherwise both ids must agree: an owned reward with id 4 and
// replaceId 0 does not count as one with id 4 and replaceId 2.
bool Holds(const std::vector<RewardPtr>& owned, const Reward& reward, bool byName) {
    return std::ranges::any_of(owned, [&](const RewardPtr& mine) {
        return byName ? mine->name == reward.name : mine->id == reward.id && mine->replaceId == reward.replaceId;
    });
}

} // namespace

RewardPtr SPRewardItem::ChooseReward(const World::LevelConfig& level) {
    auto chosen = MakeReward();
    if (!level.rewards) return chosen;
    using Common::RewardCategory;
    // A later category overwrites an earlier one, so this order ranks them from lowest to highest.
    // A level with one avatar and two troops shows the first troop.
    for (const RewardCategory category :
         {RewardCategory::Avatar, RewardCategory::Building, RewardCategory::Troop, RewardCategory::Consumable}) {
        const auto& list = *level.rewards->ListOf(category);
        if (list.empty()) continue;
        chosen = MakeReward(*list.front());
        chosen->category = category;
        if (category == RewardCategory::Consumable) chosen->tier = 1;
    }
    return chosen;
}

void SPRewardItem::SetItemInfo(const World::LevelConfig& config) {
    level = config;
    title->SetText(config.name);
    num->SetText(fmt::format("Chapter {}", config.level));
    rewardThumb->SetItemInfo(ChooseReward(config), 0);
    auto* world = World::CurrentWorld();
    auto* progress = world ? world->GetLevelProgress(config.level) : nullptr;
    Set("won", progress && progress->won);
}

RewardData ShowcaseWindowScript::MissingRewards(const World::LevelConfig& level, const SceneData& base) {
    RewardData missing;
    const auto& owned = base.rewards;
    // A base whose reward list is empty counts as lacking nothing, so nothing is granted to it.
    if (!level.rewards || owned.GetList().empty()) return missing;
    for (const auto& reward : level.rewards->building)
        if (!Holds(owned.building, *reward, false)) missing.building.push_back(reward);
    for (const auto& reward : level.rewards->avatar)
        if (!Holds(owned.avatar, *reward, true)) missing.avatar.push_back(reward);
    for (const auto& reward : level.rewards->troop)
        if (!Holds(owned.troop, *reward, false)) missing.troop.push_back(reward);
    return missing;
}

void ShowcaseWindowScript::Awake() {
    instance = this;
}

void ShowcaseWindowScript::OnDestroy() {
    // A newer window may have put itself in instance already, and that entry must survive the end
    // of this one.
    if (instance == this) instance = {};
}

void ShowcaseWindowScript::Start() {
    instance = this;
    loadingContent->SetActive(true);
    CheckForPreviousRewards();
    World::GetWorld(1, WhileAlive([this](int, const std::string&) { RenderRewards(); }));
}

void ShowcaseWindowScript::CheckForPreviousRewards() {
    const auto base = DataBaseManager::GetSceneData();
    auto* world = World::CurrentWorld();
    if (!world || !base) return;
    for (const auto& level : world->levels) {
        auto* progress = world->GetLevelProgress(level.level);
        const RewardData missing = progress && progress->won ? MissingRewards(level, *base) : RewardData{};
        DataBaseManager::AddRewards(missing, true);
    }
}

void ShowcaseWindowScript::RenderRewards() {
    // Clearing first keeps a second call from doubling the rows.
    rewardList->DestroyChildren();
    if (const auto* world = World::CurrentWorld())
        for (const auto& level : world->levels)
            Templates::Create<SPRewardItem>("SPRewardItem", rewardList)->SetItemInfo(level);
    loadingContent->SetActive(false);
}
