/*
 * Draws the next standard and member rewards from the server and keeps them in the session until
 * they are needed. An answer without a reward leaves the one already kept in place. During the
 * tutorial a fixed reward replaces whatever the server answers.
 */
#include "api/RewardBox.h"

#include "api/Player.h"
#include "api/endpoints/RewardBoxAPI.h"
#include "core/Session.h"
#include "engine/json/Records.h"

namespace Marrowbright::API {

namespace {

RewardBox::State* Kept() {
    return Session::CurrentPart<RewardBox::State>();
}

} // namespace

RewardPtr RewardBox::ReadReward(int status, const std::string& text) {
    const auto reward = status == 200 ? ReadFlat<Reward>(text) : std::nullopt;
    return reward ? MakeReward(*reward) : nullptr;
}

const RewardBox::State& RewardBox::Read() {
    return Session::Read<State>();
}

void RewardBox::GetNextRewardIfNeeded(bool force) {
    // Only the standard chest is checked, but a fetch asks for both.
    if (force || !Read().currentStandardReward) GetNextReward();
}

void RewardBox::GetNextReward() {
    for (const bool member : {true, false}) {
        // The two replies can come in either order, so each handler carries its own flag.
        RewardBoxAPI::GetNextReward(member, [member](int status, const std::string& text) {
            // The tutorial is checked when the reply arrives, not when the request is sent.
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

} // namespace Marrowbright::API
