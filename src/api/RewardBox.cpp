#include "api/RewardBox.h"

#include "api/Player.h"
#include "api/endpoints/RewardBoxAPI.h"
#include "core/PlayReports.h"
#include "core/Session.h"
#include "core/windows/UIManager.h"
#include "engine/json/Records.h"
#include "state/DataBaseManager.h"
#include "state/QueuesController.h"
#include "state/catalogue/Items.h"

namespace Marrowbright::API {

namespace {

RewardPtr ReadReward(int status, const std::string& text) {
    const auto reward = status == 200 ? ReadFlat<Reward>(text) : std::nullopt;
    return reward ? MakeReward(*reward) : nullptr;
}

RewardBox::State* Kept() {
    return Session::CurrentPart<RewardBox::State>();
}

const RewardPtr& Drawn(bool member) {
    const auto& kept = RewardBox::Read();
    return member ? kept.currentMemberReward : kept.currentStandardReward;
}

} // namespace

const RewardBox::State& RewardBox::Read() {
    return Session::Read<State>();
}

void RewardBox::GetNextRewardIfNeeded(bool force) {
    if (force || !Read().currentStandardReward) GetNextReward();
}

void RewardBox::GetNextReward() {
    for (const bool member : {true, false}) {
        RewardBoxAPI::GetNextReward(member, [member](int status, const std::string& text) {
            auto reward = Player::IsInTutorial() ? GetTutorialRewards() : ReadReward(status, text);
            if (!reward) return Log::Info("No {} Reward Response", member ? "Member" : "Standard");
            if (auto* kept = Kept())
                (member ? kept->currentMemberReward : kept->currentStandardReward) = std::move(reward);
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
    PlayReports::Current().RewardAcquired(*reward, false, false);
    return reward;
}

void RewardBox::GetWeeklyReward() {
    RewardBoxAPI::GetWeeklyReward([](int status, const std::string& text) {
        const auto reward = ReadReward(status, text);
        if (!reward) return Log::Info("No Weekly Reward Response");
        const bool toBeEarned =
            reward->weeklyRewardWeek != -1 &&
            !QueuesController::HasEarnedWeeklyReward(reward->weeklyRewardWeek, reward->weeklyRewardYear);
        auto* kept = Kept();
        if (!kept) return;
        kept->currentWeeklyReward = toBeEarned ? reward : nullptr;
        if (toBeEarned) UIManager::ShowGiveawayWindow();
    });
}

void RewardBox::IncrementWeeklyReward() {
    auto* kept = Kept();
    if (!kept) return;
    if (++kept->currentWeeklyRewardProgress < weeklyRewardProgressNeeded || !kept->currentWeeklyReward) return;
    const auto reward = std::exchange(kept->currentWeeklyReward, nullptr);
    // The reward goes first, so that one save carries both it and the note that it has been earned.
    DataBaseManager::AddRewards(reward->GetSceneRewardData(), false);
    QueuesController::EarnWeeklyReward(reward->weeklyRewardWeek, reward->weeklyRewardYear);
    OnWeeklyRewardEarned.Raise(reward);
}

const RewardBoxData* RewardBox::GetRewardBoxById(int id) {
    const auto& boxes = Items::AllItems().rewardBoxes;
    const auto found = std::ranges::find(boxes, std::to_string(id), &RewardBoxData::id);
    return found == boxes.end() ? nullptr : &*found;
}

} // namespace Marrowbright::API
