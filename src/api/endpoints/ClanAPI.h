#pragma once

#include "api/Clan.h"
#include "api/endpoints/Callbacks.h"

namespace Marrowbright::API {

/// Clans and their members.
class ClanAPI {
public:
    static void GetMyClan(TextCallback callback);
    static void JoinClan(const Clan::JoinRequest& request, TextCallback callback);
    static void InviteClan(const Clan::InviteRequest& request, TextCallback callback);
    static void CreateClan(const Clan::ClanData& clan, TextCallback callback);
    static void GetRandomClans(TextCallback callback);
    static void Search(const std::string& name, TextCallback callback);
    static void GetClanRequests(TextCallback callback);
    static void GetClanMembers(const std::string& clanId, TextCallback callback);
    static void RemoveClanRequest(const Clan::RemoveRequest& request, TextCallback callback);
    static void AcceptRequest(const Clan::RemoveRequest& request, TextCallback callback);
    static void ChangeRole(const Clan::ChangeRoleRequest& request, TextCallback callback);
    static void LeaveClan(TextCallback callback);
    static void DeleteClan(TextCallback callback);
};

} // namespace Marrowbright::API

using Marrowbright::API::ClanAPI;
