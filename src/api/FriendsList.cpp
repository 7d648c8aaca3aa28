/*
 * Fetches the player's friend requests, classmates and single friends, and sends, accepts or
 * deletes friendships. Each request goes through FriendsAPI with a callback that reads the answer
 * when it arrives. What is kept goes into one State held by the session, so the callbacks look
 * that State up again on arrival instead of holding a pointer across the wait. The loaders of a
 * friend pass no data to their callback: the caller reads it afterwards through Read().
 */
#include "api/FriendsList.h"

#include "api/endpoints/FriendsAPI.h"
#include "core/Constants.h"
#include "core/Session.h"
#include "core/windows/UIManager.h"
#include "engine/http/Http.h"
#include "engine/json/Records.h"

namespace {

using FriendData = FriendsList::FriendData;

/// What both a friend's card and their full record hold.
FriendData ReadCard(const Json& answer) {
    FriendData card{.NumShards = IntField(answer, "numOfShards")};
    // The avatar stays empty unless the answer holds an object for it. Inside an object, a missing
    // head or body falls back to the default one.
    if (const auto& avatar = Field(answer, "avatarData"); avatar.is_object()) {
        card.avatarData = {.head = StringField(avatar, "head", Constants::defaultHead),
                           .body = StringField(avatar, "body", Constants::defaultCostume)};
    }
    return card;
}

// Builds on ReadCard and adds what the full record has beyond the card: shield, message, dance,
// rewards, resources and levels.
FriendData ProcessFriendData(const Json& answer) {
    auto data = ReadCard(answer);
    data.hasShield = BoolField(answer, "isShieldActive");
    // ReadCard has set the avatar just when "avatarData" is an object, so it can be read again
    // here without another check.
    if (data.avatarData) {
        const auto& avatar = Field(answer, "avatarData");
        data.avatarData->message = StringField(avatar, "message", Constants::defaultMessage);
        data.avatarData->dance = StringField(avatar, "dance", data.avatarData->dance);
    }
    if (const auto& rewards = Field(answer, "rewards"); rewards.is_object()) {
        auto owned = FromJson<RewardData>(rewards, JsonStyle::Flat);
        // Consumables and pets are emptied before the list is built, so the friend's reward list
        // is made without them.
        owned.consumable.clear();
        owned.pet.clear();
        data.rewards = owned.GetList();
    }
    const auto& resources = Field(answer, "resources");
    data.vevada = IntField(resources, "vevada");
    data.zodev = IntField(resources, "gold");
    data.ridiravurev = IntField(resources, "elixir");
    for (const auto& building : Field(answer, "buildings")) {
        // The index creates a missing entry at 0, and the maximum then keeps the best of several
        // buildings of one kind: levels 3, 5 and 4 for the same itemId end as 5.
        auto& highest = data.buildingLevels[IntField(building, "itemId")];
        highest = std::max(highest, IntField(building, "level"));
    }
    for (const auto& [troop, level] : Field(answer, "troopLevels").items()) {
        // Object keys are texts, so the key is wrapped as Json to be read as a number: "12" with
        // level 3 becomes troopLevels[12] = 3. A key that gives no integer is skipped, while a
        // level that gives none counts as 1.
        if (const auto id = AsInteger(Json(troop))) data.troopLevels[*id] = AsInteger(level).value_or(1);
    }
    return data;
}

// Makes the answer handler that AcceptFriend and DeleteFriend share: it logs `failure` for any
// status but 200 and passes the status on either way. Only the pointer to `failure` is captured,
// so the text must outlive the request, as a string literal does.
JsonCallback Reporting(const char* failure, FriendsList::StatusCallback callback) {
    return [failure, callback = std::move(callback)](int status, const Json&) {
        if (status != 200) Log::Info("{}", failure);
        Notify(callback, status);
    };
}

} // namespace

const FriendsList::State& FriendsList::Read() {
    return Session::Read<State>();
}

void FriendsList::GetFriendRequests(std::function<void(const Requests&)> callback) {
    FriendsAPI::GetFriendInvites([callback](int status, const std::string& text) {
        const auto requests = status == 200 ? ReadFlat<Requests>(text) : std::nullopt;
        if (!requests) return Log::Info("Error Getting Requests");
        // The session may have ended while the request was under way. Nothing is stored then, but
        // the callback still gets the requests, including `sent`, which the State does not keep.
        if (auto* kept = Session::CurrentPart<State>()) kept->friendRequests.received = requests->received;
        Notify(callback, *requests);
    });
}

void FriendsList::GetClassmates(Leaderboard::Callback callback) {
    // Classmates arrive in the same row format as the leaderboard and are handed straight to the
    // callback; nothing is kept here.
    FriendsAPI::GetClassmates(Leaderboard::ReadingRows("Error Getting Classmates", std::move(callback)));
}

// Replaces the friend looked at before, so only the latest answer is held. The callback is invoked
// directly and must therefore hold a function.
void FriendsList::GetFriendInfo(const std::string& username, std::function<void()> callback) {
    FriendsAPI::GetFriendInfo(username, [callback](int status, const Json& answer) {
        auto* kept = Session::CurrentPart<State>();
        // Without a session there is nowhere to put the record, so the answer is dropped with
        // neither callback nor log.
        if (!kept) return;
        kept->friendData = IsSuccess(status) ? std::optional(ProcessFriendData(answer)) : std::nullopt;
        kept->friendData ? callback()
                         : Log::Error("FriendList: Error Getting Friend info: {}", Http::StatusName(status));
    });
}

void FriendsList::GetFriendCardInfo(const std::string& username, std::function<void()> callback) {
    FriendsAPI::GetFriendCardInfo(username, [callback](int status, const Json& answer) {
        auto* kept = Session::CurrentPart<State>();
        if (!kept) return;
        // A card is stored in the same type as a full record, but its shield, rewards, resources
        // and levels keep their defaults.
        kept->friendCardData = IsSuccess(status) ? std::optional(ReadCard(answer)) : std::nullopt;
        kept->friendCardData ? callback() : Log::Error("Error Getting Player: {}", Http::StatusName(status));
    });
}

int FriendsList::GetPendingRequestsNum() {
    // Counts in the kept list without asking the server, so it gives 0 until GetFriendRequests has
    // stored an answer.
    return static_cast<int>(std::ranges::count(Read().friendRequests.received, "pending", &FriendRequest::status));
}

/// A refusal of the server says what was wrong with the request: no such player, oneself, too many friends.
void FriendsList::SendRequest(const FriendRequest& request, StatusCallback callback) {
    FriendsAPI::SendRequest(ToFlatJson(request), [callback](int status, const Json& answer) {
        if (status != 200) {
            Log::Info("Error Sending Request");
            const auto& details = Field(answer, "details");
            // The server's own message is shown only for a 4xx other than 401 that carries
            // details. A 404 with details shows their message; a 401 or a 500 shows the general
            // text that suggests trying again.
            const bool refused = status >= 400 && status < 500 && status != 401 && details.is_object();
            UIManager::ShowAlert(refused ? StringField(details, "message", "Couldn't send friend request.")
                                         : "Couldn't send friend request. Try again in a few minutes.",
                                 4);
        }
        Notify(callback, status);
    });
}

void FriendsList::AcceptFriend(const FriendRequest& request, StatusCallback callback) {
    // The kept requests are not touched here, so the pending count stays as it was until
    // GetFriendRequests stores a new list.
    FriendsAPI::AcceptFriend(ToFlatJson(request), Reporting("Error Updating Request", std::move(callback)));
}

void FriendsList::DeleteFriend(const FriendRequest& request, StatusCallback callback) {
    FriendsAPI::DeleteFriend(ToFlatJson(request), Reporting("Error Deleting Friend", std::move(callback)));
}
