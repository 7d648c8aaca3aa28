#include "api/LoginChallenge.h"

#include "api/Player.h"
#include "api/endpoints/LoginChallengeAPI.h"
#include "core/Session.h"
#include "core/notices/NotifAlertController.h"
#include "engine/json/Records.h"
#include "state/DataBaseManager.h"
#include "state/QueuesController.h"
#include "state/SceneState.h"

namespace Marrowbright::API {

namespace {

constexpr int DaysInCycle = 7;

void Announce(int day, const RewardPtr& reward) {
    const auto text = day == 1 ? "First day! Come back every day for more rewards!"
                               : fmt::format("{} days in a row! Come back tomorrow for more!", day);
    NotifAlertController::AddNotifToQueue("Login Reward Earned!", text, Common::HelpActions::OpenLoginReward, reward);
    NotifAlertController::PlayQueue();
}

} // namespace

void LoginChallenge::FetchLoginRewards() {
    if (!loginRewards.empty()) return;
    LoginChallengeAPI::GetChallenges([](int status, const std::string& text) {
        const auto answer = ParseObject(text);
        if (status != 200 || !Field(answer, "loginRewards").is_array()) return Log::Info("Not Okay");
        ReadInto(answer["loginRewards"], loginRewards, JsonStyle::Flat);
    });
}

RewardPtr LoginChallenge::GetDayReward(int day) {
    const auto found = std::ranges::find(loginRewards, day, &DayReward::day);
    return found == loginRewards.end() ? nullptr : found->reward;
}

void LoginChallenge::EarnTodaysReward(bool showWindow) {
    Log::Info("Earning login reward");
    if (!Player::IsFirstDailyLogin() || loginRewards.empty() || loginRewardEarned) return;
    if (auto* counters = Session::CurrentPart<SceneState>()) counters->ResetTimeBoost();
    loginRewardEarned = true;
    QueuesController::SetPurchaseAttackQueue(0);

    const int position = Player::GetLoginInARow(DaysInCycle) - 1;
    if (position < 0 || position >= std::ssize(loginRewards) || !loginRewards[position].reward)
        return Log::Warning("There is no login reward for day {}", position + 1);
    // The table serves every player, so the inventory gets a copy.
    const auto reward = MakeReward(*loginRewards[position].reward);
    if (showWindow) Announce(loginRewards[position].day, reward);
    DataBaseManager::AddRewards(reward->GetSceneRewardData(), true);
}

} // namespace Marrowbright::API
