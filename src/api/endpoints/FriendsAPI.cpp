#include "api/endpoints/FriendsAPI.h"

#include "api/Player.h"
#include "api/endpoints/Request.h"

namespace Marrowbright::API {

namespace {

Address Root() {
    return ServiceAddress(Version::Data().serviceEndpoints.microFriend, "friend");
}

} // namespace

void FriendsAPI::GetFriendInvites(TextCallback callback) {
    Get(Root()).SendRaw(std::move(callback));
}

void FriendsAPI::SendRequest(const Json& body, JsonCallback callback) {
    Post(Root(), body).Label("Sending Request").Send(std::move(callback));
}

void FriendsAPI::AcceptFriend(const Json& body, JsonCallback callback) {
    Put(Root(), body).Label("Accept Friend").Send(std::move(callback));
}

void FriendsAPI::DeleteFriend(const Json& body, JsonCallback callback) {
    Delete(Root(), body).Label("Delete Friend").Send(std::move(callback));
}

void FriendsAPI::GetClassmates(TextCallback callback) {
    Get(Root() / "class" / Player::GetClassCode()).Label("GET Classmates").SendRaw(std::move(callback));
}

void FriendsAPI::GetFriendInfo(const std::string& username, JsonCallback callback) {
    Get(Root() / "info" / username).Label("GET Friend Info").Send(std::move(callback));
}

void FriendsAPI::GetFriendCardInfo(const std::string& username, JsonCallback callback) {
    Get((Root() / "info" / username).Query("card", "true")).Label("GET Friend CARD").Send(std::move(callback));
}

} // namespace Marrowbright::API
