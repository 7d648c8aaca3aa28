/*
 * Builds and sends the GET requests about rewards, each as one chain that starts from a service
 * root, adds path and query parts, and ends by moving the callback into SendRaw. Draws and full
 * records go to the reward service, the shop and the weekly reward to the micro one. The requests
 * for full records share Matching, so their filters are spelled alike, and they are sent as
 * Anonymous.
 */
#include "api/endpoints/RewardBoxAPI.h"

#include "api/endpoints/Request.h"
#include "engine/text/Numbers.h"
#include "gamedata/Reward.h"

namespace Marrowbright::API {

namespace {

Address Root() {
    return ServiceAddress(Version::Data().serviceEndpoints.reward, "rewardbox");
}

Address MicroRoot() {
    return ServiceAddress(Version::Data().serviceEndpoints.microReward, "rewardbox");
}

Address Matching(Address address, const std::string& category, const std::string& type, const std::string& spineSkin,
                 const std::string& id) {
    return address.QueryIfGiven("category", category)
        .QueryIfGiven("type", type)
        .QueryIfGiven("spineSkin", spineSkin)
        .QueryIfGiven("id", id);
}

// Category and type go out as the numbers of their enums, so renumbering either enum changes the
// request. A reward with quantity 5 and id -1 asks for quantity=5 and carries no id.
Address FullRewardAddress(const Reward& reward) {
    // The server files alternative looks with the skins.
    const auto type = reward.type == Common::RewardType::Alt ? Common::RewardType::SpineSkin : reward.type;
    // Zero counts as an id and is sent; a negative one is turned into empty text and drops out.
    const int id = reward.GetRewardId();
    return Matching(
        (Root() / "full").QueryIfGiven("quantity", reward.quantity > 0 ? std::to_string(reward.quantity) : ""),
        std::to_string(static_cast<int>(reward.category)), std::to_string(static_cast<int>(type)), reward.GetSkinId(),
        id >= 0 ? std::to_string(id) : "");
}

} // namespace

void RewardBoxAPI::GetNextReward(bool member, TextCallback callback) {
    Get(Root() / "battle" / "reward")
        .Header("ismember", FormatBool(member))
        .Label("Reward")
        .SendRaw(std::move(callback));
}

void RewardBoxAPI::GetRewardByBoxId(const std::string& id, TextCallback callback) {
    Get(Root().Query("rewardBoxId", id).Query("va", "200")).Label("GET Reward").SendRaw(std::move(callback));
}

void RewardBoxAPI::GetShopRewards(bool isHero, TextCallback callback) {
    Get(MicroRoot() / "shop2" / FormatBool(isHero)).Label("Reward Shop").SendRaw(std::move(callback));
}

void RewardBoxAPI::GetFullReward(const Reward& reward, TextCallback callback) {
    Get(FullRewardAddress(reward)).Anonymous().SendRaw(std::move(callback));
}

// The two numbers are sent even when 0 or negative, since their text is never empty.
void RewardBoxAPI::GetFullReward(int category, int type, const std::string& spineSkin, const std::string& id,
                                 TextCallback callback) {
    Get(Matching(Root() / "full", std::to_string(category), std::to_string(type), spineSkin, id))
        .Anonymous()
        .SendRaw(std::move(callback));
}

void RewardBoxAPI::GetFullRewards(const std::string& category, const std::string& type, const std::string& spineSkin,
                                  const std::string& id, TextCallback callback) {
    Get(Matching((Root() / "full").Query("multi", "true"), category, type, spineSkin, id))
        .Anonymous()
        .SendRaw(std::move(callback));
}

void RewardBoxAPI::GetWeeklyReward(TextCallback callback) {
    Get(MicroRoot() / "weekly").Label("Weekly Reward").SendRaw(std::move(callback));
}

} // namespace Marrowbright::API
