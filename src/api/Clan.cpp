/*
 * Sends the clan requests and turns their raw answers into typed callbacks. Each operation pairs a
 * Failure, which says what to log and show, with one of two adapters: Reading for answers that
 * carry a record, and Confirming for those where the status alone counts. Reading stays silent
 * towards the caller on failure, whereas Confirming reports false. The two list adapters are
 * Reading with the wrapper object taken off.
 */
#include "api/Clan.h"

#include "api/endpoints/ClanAPI.h"
#include "core/windows/UIManager.h"
#include "engine/json/Records.h"
#include "net/APIUtils.h"

namespace {

/// What is logged when a request fails, and what the player is told unless the server has its own words for it.
struct Failure {
    const char* log;
    // Null keeps the failure from the player: it is logged, and not even the server's own words
    // are shown.
    const char* alert = nullptr;

    void Report(const std::string& answer) const {
        Log::Info("{}", log);
        if (!alert) return;
        // An empty default makes it possible to tell whether the server gave a reason. If it did,
        // that reason is shown in place of `alert`.
        const auto message = APIUtils::ErrorMessage(answer, "");
        message.empty() ? UIManager::ShowAlert(alert, 3.5f) : UIManager::ShowAlert(message, 2);
    }
};

// Calls back only with a record that could be read. A status of 200 with unreadable text counts as
// a failure, too, and a caller that shows a waiting state gets no call to end it.
template <class Record, class Callback>
TextCallback Reading(Failure failure, Callback callback) {
    return [=](int status, const std::string& text) {
        const auto record = status == 200 ? ReadFlat<Record>(text) : std::nullopt;
        record ? callback(*record) : failure.Report(text);
    };
}

TextCallback Confirming(Failure failure, Clan::Done callback) {
    return [=](int status, const std::string& text) {
        // The failure is reported before the caller hears of it, so an alert is already requested
        // when the callback runs.
        if (status != 200) failure.Report(text);
        Notify(callback, status == 200);
    };
}

// The server wraps the list in an object, and the member's name has to match the key in it.
struct ClanListResponse {
    std::vector<Clan::ClanData> clans;
    JSON_FIELDS(ClanListResponse, clans)
};

struct ClanRequestResponse {
    std::vector<Clan::ClanRequest> clanRequests;
    JSON_FIELDS(ClanRequestResponse, clanRequests)
};

// Takes the list out of its wrapper, so callers never see the response type.
TextCallback ReadingClans(Failure failure, Clan::ClansCallback callback) {
    return Reading<ClanListResponse>(failure, [callback](const auto& response) { callback(response.clans); });
}

TextCallback ReadingRequests(Failure failure, Clan::RequestsCallback callback) {
    return Reading<ClanRequestResponse>(failure, [callback](const auto& response) { callback(response.clanRequests); });
}

} // namespace

std::string Clan::ClanData::GetJoinType() const {
    // Any value other than open, even an unknown one, reads as "Invite Only".
    return joinType == Constants::joinTypeOpen ? Constants::joinTypeOpenString : Constants::joinTypePrivateString;
}

std::string Clan::ClanData::GetCreatedDate() const {
    const auto created = ParseDateTime(createdDate);
    // A date that cannot be parsed is shown as a default CivilTime, so the method gives a text in
    // either case.
    return FormatShortDate(created ? created->Local() : CivilTime{});
}

// The status a newcomer starts with follows from the type: open gives "Active", private gives
// "Requested". Any other type leaves the status as it was.
void Clan::ClanData::SetDefaultJoinStatusFromType() {
    if (joinType == Constants::joinTypeOpen) defaultJoinStatus = Constants::joinStatusActive;
    if (joinType == Constants::joinTypePrivate) defaultJoinStatus = Constants::joinStatusRequested;
}

void Clan::GetMyClan(std::function<void(const std::optional<ClanData>&)> callback) {
    ClanAPI::GetMyClan(Reading<ClanData>(
        {"Error Getting Clan", "There was a problem getting your clan. Try again later. "},
        [callback](const ClanData& clan) { callback(clan._id.empty() ? std::nullopt : std::optional(clan)); }));
}

void Clan::GetClanRequests(RequestsCallback callback) {
    // No alert text is given, so a failure here is only logged.
    ClanAPI::GetClanRequests(ReadingRequests({"Error Getting Clan Reqeusts"}, std::move(callback)));
}

void Clan::GetClanMembers(const std::string& clanId, RequestsCallback callback) {
    ClanAPI::GetClanMembers(clanId, ReadingRequests({"Error Getting Clan Members"}, std::move(callback)));
}

void Clan::GetRandomClans(ClansCallback callback) {
    const Failure failure{"Error Getting Random Clans", "There was a problem getting the clan list. Try again later. "};
    ClanAPI::GetRandomClans(ReadingClans(failure, std::move(callback)));
}

void Clan::Search(const std::string& searchBy, ClansCallback callback) {
    const Failure failure{"Error Getting Search Clans",
                          "There was a problem searching for this clan. Try again later. "};
    ClanAPI::Search(searchBy, ReadingClans(failure, std::move(callback)));
}

void Clan::CreateClan(const std::string& name, int joinType, Done callback) {
    ClanData clan{.name = name, .joinType = joinType};
    // Must run before the request is built, as the server is sent the status along with the type:
    // a private clan goes out with "Requested".
    clan.SetDefaultJoinStatusFromType();
    const Failure failure{"Error Creating Clan", "There was a problem creating the clan. Try again later."};
    ClanAPI::CreateClan(clan, Confirming(failure, std::move(callback)));
}

void Clan::JoinClan(const std::string& clanId, std::function<void(bool)> callback) {
    const Failure failure{"Error Joining Clan", "There was a problem joining this clan, try again later."};
    // Only the id is given, so the request carries its default status, "Requested". Whether the
    // player is in at once is read from the answer: "Active" gives true, any other status false.
    ClanAPI::JoinClan({clanId}, Reading<ClanRequest>(failure, [callback](const ClanRequest& request) {
                          callback(request.status == Constants::joinStatusActive);
                      }));
}

void Clan::RemoveInvite(const std::string& clanRequestId, std::function<void()> callback) {
    const Failure failure{"Error Joining Clan", "There was a problem removing the invite. Try again later."};
    // Confirming calls back either way, so the flag is filtered here to keep this operation's rule
    // of calling back on success only.
    ClanAPI::RemoveClanRequest({clanRequestId}, Confirming(failure, [callback](bool removed) {
                                   if (removed) Notify(callback);
                               }));
}

void Clan::AcceptRequest(const std::string& clanRequestId, Done callback) {
    const Failure failure{"Error Accepting Request Clan",
                          "There was a problem accepting the request. Try again later."};
    ClanAPI::AcceptRequest({clanRequestId}, Confirming(failure, std::move(callback)));
}

void Clan::ChangeRole(const std::string& clanId, const std::string& playerId, const std::string& newRole,
                      Done callback) {
    // The braces fill ChangeRoleRequest by position. All three members are strings, so a swapped
    // pair would still compile.
    ClanAPI::ChangeRole({clanId, playerId, newRole}, Confirming({"Error Changing Role"}, std::move(callback)));
}
