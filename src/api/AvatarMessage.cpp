/*
 * Finds the number in the avatar's message, asks the server for the reward with that id and passes
 * on its text.
 */
#include "api/AvatarMessage.h"

#include "api/endpoints/RewardBoxAPI.h"
#include "core/Constants.h"
#include "engine/json/Json.h"
#include "engine/text/Numbers.h"
#include "gamedata/Reward.h"
#include "records/AvatarData.h"

void GetFullMessage(const AvatarData& avatar, std::function<void(const std::string&)> callback) {
    // The number is what follows the first space: "taunt 12" gives id 12. Without a space, or when
    // the rest is no number, the default id is asked for.
    const auto space = avatar.message.find(' ');
    const auto number = space == std::string::npos ? std::nullopt : ParseInt(avatar.message.substr(space + 1));
    const Reward taunt{.type = Common::RewardType::Message, .id = number.value_or(Constants::defaultMessageInt)};
    RewardBoxAPI::GetFullReward(taunt, [callback](int status, const std::string& text) {
        // The text of a message reward arrives in the field "spineSkin". A failed status is parsed
        // as empty text, so one line covers failure and a missing field.
        callback(StringField(ParseObject(status == 200 ? text : ""), "spineSkin", Constants::defaultMessage));
    });
}
