/*
 * Sends the requests about the player's account, class, tutorial step and reward queue. Grade and
 * password changes go through ChangeAccount, while the others use the user service, the micro
 * player service or, for the dashboard sign-in, the API address. Reporting adapts a success-or-not
 * callback to the form that a request expects.
 */
#include "api/endpoints/UserAPI.h"

#include "api/Player.h"
#include "api/endpoints/Request.h"
#include "core/util/Utilities.h"
#include "engine/text/Strings.h"

namespace Marrowbright::API {

namespace {

Address Root() {
    return ServiceAddress(Version::Data().serviceEndpoints.user, "player");
}

Address MicroRoot() {
    return ServiceAddress(Version::Data().serviceEndpoints.microPlayer, "player");
}

/// Logs how `action` went, but not the answer, which may repeat a password.
template <class Payload>
std::function<void(int, const Payload&)> Reporting(const char* action, UserAPI::Done callback = {}) {
    // Success means exactly 200, so a 201 or 204 would be logged as an error and reported as
    // false. `action` is held as a pointer until the answer comes, so pass a string literal or
    // something that lives as long.
    return [action, callback](int status, const Payload&) {
        Log::Info("{} {}", status == 200 ? "Success" : "Error", action);
        Notify(callback, status == 200);
    };
}

// The fields are wrapped as {"data": {...}} and the path ends in the player's id, read at the time
// of the call, so that id has to be in place first.
Request ChangeAccount(const Json& data) {
    return Put(ApiAddress("player/id") / Player::Read().playerID, {{"data", data}});
}

} // namespace

void UserAPI::RegisterUser(const Json& user, JsonCallback callback) {
    Post(Root() / "registeruser", user).Anonymous().LogAddress().Label("Register User").Send(std::move(callback));
}

void UserAPI::UpdateGrade(const std::string& newGrade, Done callback) {
    // Grade "6" is sent as "6+", while a grade such as "5" goes out unchanged.
    ChangeAccount({{"grade", newGrade == "6" ? "6+" : newGrade}})
        .Label("Player Update Grade")
        .SendRaw(Reporting<std::string>("Adjusting Grade", std::move(callback)));
}

void UserAPI::UpdatePassword(const std::string& password, Done callback) {
    ChangeAccount({{"password", password}, {"passwordVisible", false}})
        .Label("Player Update Password")
        .SendRaw(Reporting<std::string>("Adjusting Password", std::move(callback)));
}

void UserAPI::UpdatePassword(const std::string& currentPassword, const std::string& password, Done callback) {
    ChangeAccount({{"password", password}, {"currentPassword", currentPassword}, {"passwordVisible", false}})
        .Label("Player Update Password")
        .SendRaw(Reporting<std::string>("Adjusting Password", std::move(callback)));
}

// `user` is taken by value, so adding systemInfo leaves the caller's object as it was.
void UserAPI::AuthenticateWithDashboard(Json user, JsonCallback callback) {
    user["systemInfo"] = Utilities::GetSystemInfoObject();
    Post(ApiAddress("api/user/authenticate"), user).Anonymous().Label("Authenticate").Send(std::move(callback));
}

// With keepPrefix, "/sw/player/x" becomes "/sw/user/x"; without it, "/user/x".
std::string UserAPI::GetDashboardEndpoint(const std::string& endpoint, bool keepPrefix) {
    return ReplaceAll(endpoint, "/sw/player", keepPrefix ? "/sw/user" : "/user");
}

void UserAPI::GetMe(TextCallback callback) {
    Get(MicroRoot()).Label("GetMe").SendRaw(std::move(callback));
}

void UserAPI::JoinClass(const std::string& classCode, JsonCallback callback) {
    Put(Root() / Player::Read().playerID / "class", {{"classCode", classCode}})
        .Label("Join Class")
        .Send(std::move(callback));
}

// Send needs Reporting<Json>, where the account changes pair SendRaw with Reporting<std::string>.
// No callback is given, so the outcome is only logged.
void UserAPI::SetTutorialStep(int step) {
    Post(MicroRoot() / "tutorialstep", {{"step", step}})
        .Label("Player Tutorial Step")
        .Send(Reporting<Json>("Adjusting Tutorial Step"));
}

void UserAPI::UpdateVideoDate(TextCallback callback) {
    Post(MicroRoot() / "videodateupdate").Label("VideoDateUpdate").SendRaw(std::move(callback));
}

void UserAPI::GetRewardQueue(TextCallback callback) {
    Get(MicroRoot() / "rewardqueue").Label("GetRewardQueue").SendRaw(std::move(callback));
}

void UserAPI::RemoveRewardQueueItem(const std::string& id, JsonCallback callback) {
    Post(MicroRoot() / "removerewardfromqueue", {{"_id", id}}).Label("Player Remove Reward").Send(std::move(callback));
}

void UserAPI::UnlockRewardQueueItem() {
    Get(Root() / "unlockrewardqueue").Label("Player Unlock Reward").Send(Reporting<Json>("Removing Reward From Queue"));
}

void UserAPI::GetRArozData(TextCallback callback) {
    Get(MicroRoot() / "vuviro").LogAddress("Get: ").SendRaw(std::move(callback));
}

void UserAPI::AdjustRArozData(int change, bool purchased, TextCallback callback) {
    Post(MicroRoot() / "vuviro", {{"change", change}, {"purchased", purchased}}).SendRaw(std::move(callback));
}

} // namespace Marrowbright::API
