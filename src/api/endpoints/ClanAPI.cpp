#include "api/endpoints/ClanAPI.h"

#include "api/endpoints/Request.h"
#include "engine/json/Records.h"

namespace Marrowbright::API {

namespace {

Address Root() {
    return ServiceAddress(Version::Data().serviceEndpoints.clan, "clan");
}

} // namespace

void ClanAPI::GetMyClan(TextCallback callback) {
    Get(Root()).Label("GET My Clan").SendRaw(std::move(callback));
}

void ClanAPI::JoinClan(const Clan::JoinRequest& request, TextCallback callback) {
    Post(Root() / "join", ToFlatJson(request)).Label("POST: Join Clan").SendRaw(std::move(callback));
}

void ClanAPI::InviteClan(const Clan::InviteRequest& request, TextCallback callback) {
    Post(Root() / "invite", ToFlatJson(request)).Label("POST: Invite to Clan").SendRaw(std::move(callback));
}

void ClanAPI::CreateClan(const Clan::ClanData& clan, TextCallback callback) {
    Post(Root() / "create", ToFlatJson(clan)).Label("POST: Create Clan").SendRaw(std::move(callback));
}

void ClanAPI::GetRandomClans(TextCallback callback) {
    Get(Root() / "random").Label("GET Random Clans").SendRaw(std::move(callback));
}

void ClanAPI::Search(const std::string& name, TextCallback callback) {
    Get(Root() / "search" / name).Label("GET Search Clans").SendRaw(std::move(callback));
}

void ClanAPI::GetClanRequests(TextCallback callback) {
    Get(Root() / "requests").Label("GET Clan Requests").SendRaw(std::move(callback));
}

void ClanAPI::GetClanMembers(const std::string& clanId, TextCallback callback) {
    Get(Root() / "members" / clanId).Label("GET Clan Members").SendRaw(std::move(callback));
}

void ClanAPI::RemoveClanRequest(const Clan::RemoveRequest& request, TextCallback callback) {
    Delete(Root() / "join", ToFlatJson(request)).SendRaw(std::move(callback));
}

void ClanAPI::AcceptRequest(const Clan::RemoveRequest& request, TextCallback callback) {
    Put(Root() / "join", ToFlatJson(request)).Label("PUT: Clan Request").SendRaw(std::move(callback));
}

void ClanAPI::ChangeRole(const Clan::ChangeRoleRequest& request, TextCallback callback) {
    Post(Root() / "changerole", ToFlatJson(request)).Label("POST: Change Role").SendRaw(std::move(callback));
}

void ClanAPI::LeaveClan(TextCallback callback) {
    Get(Root() / "leave").Label("GET: Clan Leave").SendRaw(std::move(callback));
}

void ClanAPI::DeleteClan(TextCallback callback) {
    Delete(Root()).SendRaw(std::move(callback));
}

} // namespace Marrowbright::API
