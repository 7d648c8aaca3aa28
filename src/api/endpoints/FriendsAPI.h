#pragma once

#include "api/endpoints/Callbacks.h"

namespace Marrowbright::API {

/// Friend requests, classmates and what a friend owns.
class FriendsAPI {
public:
    static void GetFriendInvites(TextCallback callback);
    static void SendRequest(const Json& body, JsonCallback callback);
    static void AcceptFriend(const Json& body, JsonCallback callback);
    static void DeleteFriend(const Json& body, JsonCallback callback);
    static void GetClassmates(TextCallback callback);
    static void GetFriendInfo(const std::string& username, JsonCallback callback);
    static void GetFriendCardInfo(const std::string& username, JsonCallback callback);
};

} // namespace Marrowbright::API

using Marrowbright::API::FriendsAPI;
