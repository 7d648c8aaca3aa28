#include "api/RewardBox.h"

#include "api/Player.h"
#include "api/endpoints/RewardBoxAPI.h"
#include "core/windows/UIManager.h"
#include "engine/json/Records.h"
#include "state/DataBaseManager.h"
#include "state/QueuesController.h"
#include "state/catalogue/Items.h"
#include "telemetry/AnalyticsController.h"

namespace Marrowbright::API {

namespace {

RewardPtr ReadReward(int status, const std::string& text) {
    const auto reward = status == 200 ? ReadFlat<Reward>(text) : std::nullopt;
    return reward ? MakeReward(*reward) : nullptr;
}

RewardPtr& Drawn(bool member) {
    return member ? RewardBox::currentMemberReward : RewardBox::currentStandardReward;
}

} // namespace

void RewardBox::GetNextRewardIfNeeded(bool force) {
    if (force || !currentStandardReward) GetNextReward();
}

void RewardBox::GetNextReward() {
    for (const bool member : {true, false}) {
        RewardBoxAPI::GetNextReward(member, [member](int status, const std::string& text) {
            if (auto reward = Player::IsInTutorial() ? GetTutorialRewards() : ReadReward(status, text))
                Drawn(member) = std::move(reward);
            else
                Log::Info("No {} Reward Response", member ? "Member" : "Standard");
        });
    }
}

RewardPtr RewardBox::GetTutorialRewards() {
    return MakeReward({.type = Common::RewardType::Head,
                       .id = 25,
                       .name = "Vuzad Head",
                       .tier = 1,
                       .isHeroReward = true,
                       .isTradable = false,
                       .price = 100});
}

RewardPtr RewardBox::GetAndSaveReward(bool member) {
    if (!Drawn(member)) return MakeReward();
    // A draw is granted again when the next one fails, and each grant must be a reward of its own.
    const auto reward = MakeReward(*Drawn(member));
    // Every chest of the tutorial holds the guide's head, which the child owns once.
    const bool ownedAlready = Player::IsInTutorial() && reward->isInPlayersRewards();
    if (!ownedAlready && (member || !reward->isPremium))
        DataBaseManager::AddRewards(reward->GetSceneRewardData(), true);
    AnalyticsController::AcquireReward(*reward, false, false);
    return reward;
}

void RewardBox::GetWeeklyReward() {
    RewardBoxAPI::GetWeeklyReward([](int status, const std::string& text) {
        const auto reward = ReadReward(status, text);
        if (!reward) return Log::Info("No Weekly Reward Response");
        const bool toBeEarned =
            reward->weeklyRewardWeek != -1 &&
            !QueuesController::HasEarnedWeeklyReward(reward->weeklyRewardWeek, reward->weeklyRewardYear);
        currentWeeklyReward = toBeEarned ? reward : nullptr;
        if (toBeEarned) UIManager::ShowGiveawayWindow();
    });
}

void RewardBox::IncrementWeeklyReward() {
    if (++currentWeeklyRewardProgress < weeklyRewardProgressNeeded || !currentWeeklyReward) return;
    const auto reward = std::exchange(currentWeeklyReward, nullptr);
    // The reward goes first, so that one save carries both it and the note that it has been earned.
    DataBaseManager::AddRewards(reward->GetSceneRewardData(), false);
    QueuesController::EarnWeeklyReward(reward->weeklyRewardWeek, reward->weeklyRewardYear);
    OnWeeklyRewardEarned.Raise(reward);
}

const RewardBoxData* RewardBox::GetRewardBoxById(int id) {
    const auto& boxes = Items::itemsCollection.rewardBoxes;
    const auto found = std::ranges::find(boxes, std::to_string(id), &RewardBoxData::id);
    return found == boxes.end() ? nullptr : &*found;
}

void RewardBox::Reset() {
    currentStandardReward = currentMemberReward = currentWeeklyReward = nullptr;
    currentWeeklyRewardProgress = 0;
}

} // namespace Marrowbright::API
