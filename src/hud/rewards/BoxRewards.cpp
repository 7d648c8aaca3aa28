/*
 * Opens boxes and chests through server draws. Buying, the inventory and the base all go through
 * Open and differ only in the `pay` step and the refusal text that they hand to it. Chests cost
 * nothing, so OpenChest bypasses Open and replaces a failed draw with a box. The window that shows
 * the result learns of it through `opened`.
 */
#include "hud/rewards/BoxRewards.h"

#include "api/RewardBox.h"
#include "api/endpoints/RewardBoxAPI.h"
#include "core/windows/UIManager.h"
#include "engine/json/Records.h"
#include "scene/SceneManager.h"
#include "state/DataBaseManager.h"
#include "telemetry/AnalyticsController.h"

namespace BoxRewards {

namespace {

constexpr auto NotBought = "The box would not open, so it cost you nothing. Please try again.";
constexpr auto NotOpened = "The box would not open, but it is still yours. Please try again.";
constexpr int CommonBoxId = 1;

// Null stands for every kind of failure: a status other than 200, a text that cannot be read, or a
// negative id.
RewardPtr ReadDraw(int status, const std::string& text) {
    const auto reward = status == 200 ? ReadFlat<Reward>(text) : std::nullopt;
    if (reward && reward->id >= 0) return MakeReward(*reward);
    Log::Info("No Reward Response");
    return nullptr;
}

void Grant(const RewardPtr& reward) {
    DataBaseManager::AddRewards(reward->GetSceneRewardData(), true);
}

/// Calls its argument with whether the box has been paid for.
using Payment = std::function<void(std::function<void(bool)>)>;

// Without a reward, `pay` is not called at all, so a failed draw cannot charge anyone. `finish`
// must run once for each draw, because it grants the reward and reports to the caller.
void Open(const std::string& boxId, Payment pay, const char* refusal, Opened opened) {
    RewardBoxAPI::GetRewardByBoxId(boxId, [=](int status, const std::string& text) {
        const RewardPtr reward = ReadDraw(status, text);
        const auto finish = [=](bool paid) {
            paid ? Grant(reward) : UIManager::ShowAlert(refusal, 4);
            opened(paid ? reward : nullptr);
        };
        reward ? pay(finish) : finish(false);
    });
}

bool TakeFromInventory(const std::string& boxId) {
    const auto& consumables = DataBaseManager::GetRewards().consumable;
    const auto box = std::ranges::find_if(consumables, [&](const RewardPtr& owned) {
        return owned->type == Common::RewardType::LootBox && std::to_string(owned->id) == boxId;
    });
    if (box == consumables.end()) return false;
    // The index counts from the start of the same consumable list that was searched.
    DataBaseManager::RemoveRewardAtIndex(Common::RewardCategory::Consumable, int(box - consumables.begin()));
    return true;
}

} // namespace

void Buy(const RewardBoxData& box, Opened opened) {
    const auto pay = [cost = box.cost, currency = box.costResource](std::function<void(bool)> paid) {
        // A price in RAroz is settled by ConsumeResource calling `paid`, and its return value is
        // ignored; any other currency is settled by the return value. Using both for one purchase
        // could grant the reward twice.
        const bool paysAtOnce = currency != Common::Resource::RAroz;
        const bool charged =
            SceneManager::ConsumeResource(currency, cost, AnalyticsController::ResourceSourceTypes::Reward,
                                          AnalyticsController::ResourceItemID::RewardBox, paysAtOnce ? nullptr : paid);
        if (paysAtOnce) paid(charged);
    };
    Open(box.id, pay, NotBought, std::move(opened));
}

void OpenFromInventory(const RewardBoxData& box, Opened opened) {
    Open(box.id, [id = box.id](auto paid) { paid(TakeFromInventory(id)); }, NotOpened, std::move(opened));
}

void OpenFromBase(int boxId, std::function<void()> useUp, Opened opened) {
    const auto pay = [useUp](auto paid) {
        useUp();
        paid(true);
    };
    Open(std::to_string(boxId), pay, NotOpened, std::move(opened));
}

void OpenChest(bool bonus, std::function<void(const RewardPtr&, bool)> opened) {
    // A reward that has been drawn ahead is handed over without a request, so `opened` can run
    // before OpenChest returns.
    if (const auto& drawn = RewardBox::Read(); bonus ? drawn.currentMemberReward : drawn.currentStandardReward)
        return opened(RewardBox::GetAndSaveReward(bonus), false);
    RewardBoxAPI::GetNextReward(bonus, [opened](int status, const std::string& text) {
        const RewardPtr drawn = ReadDraw(status, text);
        // The fallback is granted like a drawn reward, and `opened` is told that it is a box still
        // to be opened.
        const RewardPtr reward = drawn ? drawn : Reward::GetRewardBox(CommonBoxId, "Common Box");
        Grant(reward);
        opened(reward, !drawn);
    });
}

} // namespace BoxRewards
