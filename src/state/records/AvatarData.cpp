/*
 * Swaps two costume bodies for others and looks up the text of the avatar's taunt, which reaches
 * the callback only once the reward service has answered.
 */
#include "state/records/AvatarData.h"

#include "api/endpoints/RewardBoxAPI.h"
#include "core/Constants.h"
#include "engine/text/Numbers.h"
#include "state/records/Reward.h"

void AvatarData::FixCostumeIssues() {
    if (body == "body 6") body = "body 4";
    if (body == "body 1") body = "body 2";
}

void AvatarData::GetFullMessage(std::function<void(const std::string&)> callback) const {
    const auto space = message.find(' ');
    // The id is what follows the first space: "taunt 12" gives 12. Without a space or a number the
    // default id is asked for.
    const auto number = space == std::string::npos ? std::nullopt : ParseInt(message.substr(space + 1));
    const Reward taunt{.type = Common::RewardType::Message, .id = number.value_or(Constants::defaultMessageInt)};
    RewardBoxAPI::GetFullReward(taunt, [callback](int status, const std::string& text) {
        callback(StringField(ParseObject(status == 200 ? text : ""), "spineSkin", Constants::defaultMessage));
    });
}
