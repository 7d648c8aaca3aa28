/*
 * Loads the table of sign-in rewards into ServerModels and looks up a day's reward in it.
 */
#include "api/LoginChallenge.h"

#include "api/ServerModels.h"
#include "api/endpoints/LoginChallengeAPI.h"
#include "engine/json/Records.h"

namespace Marrowbright::API {

const std::vector<LoginChallenge::DayReward>& LoginChallenge::GetLoginRewards() {
    return ServerModels::Current().loginRewards;
}

void LoginChallenge::FetchLoginRewards() {
    // A filled table is never fetched again, while a failed fetch leaves it empty, so the next
    // call tries once more.
    if (!GetLoginRewards().empty()) return;
    LoginChallengeAPI::GetChallenges([](int status, const std::string& text) {
        const auto answer = ParseObject(text);
        if (status != 200 || !Field(answer, "loginRewards").is_array()) return Log::Info("Not Okay");
        ReadInto(answer["loginRewards"], ServerModels::Current().loginRewards, JsonStyle::Flat);
    });
}

RewardPtr LoginChallenge::GetDayReward(int day) {
    const auto& loginRewards = GetLoginRewards();
    // The search goes by the `day` field and not by position, so the table may come in any order;
    // the first match wins.
    const auto found = std::ranges::find(loginRewards, day, &DayReward::day);
    return found == loginRewards.end() ? nullptr : found->reward;
}

} // namespace Marrowbright::API
