/*
 * Turns mailbox operations into HTTP requests, each offered in two forms. The Async methods build
 * the address, headers and body and report through callbacks; the methods that return a Promise
 * only wrap them, with resolve and reject as those callbacks. Init has to run before any request,
 * because the headers take the session token that it stores. The callbacks pass through Logged,
 * which writes a log line for success and failure alike.
 */
#include "social/mailbox/MailboxAPI.h"

#include "core/Config.h"
#include "engine/json/Records.h"
#include "engine/text/Url.h"

namespace Brimwold::Mailbox {

namespace {

/// Both services are the server's; only the paths are fixed.
std::string Mailboxes() {
    return Config::Address("realtime", "realtime/mailboxes");
}

std::string Claims() {
    return Config::Address("api", "api/rewards/claim");
}

/// Logs the end of a request, whichever way it went.
template <class T>
std::function<void(const T&)> Logged(const char* name, std::function<void(const T&)> callback) {
    // The name is held as a bare pointer until the answer comes, so it must outlive the request,
    // as the string literals passed here do. A callback may be empty: calling an empty
    // std::function would throw, hence the test.
    return [name, callback = std::move(callback)](const T& value) {
        Log::Info("***API Mailbox: {}***", name);
        if (callback) callback(value);
    };
}

RestAPIService::ErrorCallback Logged(const char* name, RestAPIService::ErrorCallback callback) {
    return [name, callback = std::move(callback)](const BrimwoldError& error) {
        Log::Info("***API Mailbox: {}***", name);
        if (callback) callback(error);
    };
}

} // namespace

void MailboxAPI::Init(const std::string& key, EnvironmentTypes environment, IResponseProxy* responseProxy) {
    authorizationKey = key;
    IRestAPI::Init(environment, responseProxy);
    Log::Info("MailboxAPI system initialized!");
}

// Built anew for each request, so a token given by a later Init applies from the next request on.
Http::Headers MailboxAPI::Headers() const {
    return {{"Accept", "application/vnd.example+json;version=3.0"},
            {"Content-Type", "application/json"},
            {"Authorization", authorizationKey}};
}

std::string MailboxAPI::MailboxAddress(int playerId) const {
    return fmt::format("{}/{}", Mailboxes(), playerId);
}

void MailboxAPI::GetMessagesAsync(int playerId, GameAudience game, ResultCallback<std::vector<Message>> onResult,
                                  ErrorCallback onError) const {
    // The game's name is the last part of the path: player 42 asking for Quillhaven reads
    // "42/Quillhaven" below the mailboxes' address.
    restAPI.Get<std::vector<Message>>(fmt::format("{}/{}", MailboxAddress(playerId), EnumName(game)),
                                      Logged("GetMessages", std::move(onResult)),
                                      Logged("GetMessages", std::move(onError)), Headers());
}

void MailboxAPI::ReadMessageAsync(int playerId, int messageId, ResultCallback<std::string> onResult,
                                  ErrorCallback onError) const {
    // There is nothing to send but the address itself, so the body is empty. The answer's text is
    // handed on unparsed.
    restAPI.Patch(fmt::format("{}/messages/{}/read", MailboxAddress(playerId), messageId), "",
                  Logged("ReadMessage", std::move(onResult)), Logged("ReadMessage", std::move(onError)), Headers());
}

void MailboxAPI::DeleteMessageAsync(int playerId, int messageId, ResultCallback<std::string> onResult,
                                    ErrorCallback onError) const {
    restAPI.Delete(fmt::format("{}/messages/{}", MailboxAddress(playerId), messageId), std::nullopt,
                   Logged("DeleteMsg", std::move(onResult)), Logged("DeleteMsg", std::move(onError)), Headers());
}

void MailboxAPI::ClaimRewardAsync(int playerId, const std::string& rewardClaimableId, GameAudience game,
                                  ResultCallback<std::vector<DatabaseReward>> onResult, ErrorCallback onError) const {
    Json body{{"game", EnumName(game)}};
    // An empty id is left out of the body altogether, rather than sent as an empty string.
    if (!rewardClaimableId.empty()) body["rewardClaimableId"] = rewardClaimableId;
    const auto read = [onResult = std::move(onResult), onError](const std::string& answer) {
        // An empty answer claimed nothing; one that is not a list of rewards ends the claim all the same.
        const auto rewards = ReadTyped<std::vector<DatabaseReward>>(answer);
        if (onResult) onResult(rewards.value_or(std::vector<DatabaseReward>{}));
    };
    // The type is spelled out because it cannot be deduced from a lambda, only from a
    // std::function. The request therefore delivers plain text, and the lambda above turns it into
    // rewards; an unreadable answer reaches onResult as an empty list and not onError.
    restAPI.Patch(fmt::format("{}/{}", Claims(), playerId), body.dump(2), Logged<std::string>("ClaimReward", read),
                  Logged("ClaimReward", std::move(onError)), Headers());
}

Promise<std::vector<Message>> MailboxAPI::GetMessages(int playerId, GameAudience game) const {
    // The lambda captures the arguments by reference, so it relies on Promised running it before
    // this method returns. The other wrappers below do the same.
    return Promised<std::vector<Message>>(
        [&](auto resolve, auto reject) { GetMessagesAsync(playerId, game, resolve, reject); });
}

Promise<std::string> MailboxAPI::ReadMessage(int playerId, int messageId) const {
    return Promised<std::string>(
        [&](auto resolve, auto reject) { ReadMessageAsync(playerId, messageId, resolve, reject); });
}

Promise<std::string> MailboxAPI::DeleteMessage(int playerId, int messageId) const {
    return Promised<std::string>(
        [&](auto resolve, auto reject) { DeleteMessageAsync(playerId, messageId, resolve, reject); });
}

Promise<std::vector<DatabaseReward>> MailboxAPI::ClaimReward(int playerId, const std::string& rewardClaimableId,
                                                             GameAudience game) const {
    return Promised<std::vector<DatabaseReward>>(
        [&](auto resolve, auto reject) { ClaimRewardAsync(playerId, rewardClaimableId, game, resolve, reject); });
}

Promise<int> MailboxAPI::GetUnreadMessageCount(int playerId, GameAudience game) const {
    // Fetches the whole mailbox and counts here, so it costs as much as GetMessages. Failures are
    // not handled at this point and are left to the caller.
    return GetMessages(playerId, game).Then([game](const std::vector<Message>& messages) {
        return CountUnread(messages, game);
    });
}

int MailboxAPI::CountUnread(const std::vector<Message>& messages, GameAudience game) {
    // Audiences are compared as exact text. For Quillhaven, with unread letters for Quillhaven,
    // All and Thistlewick and a read one for Quillhaven, the count is 2.
    return static_cast<int>(std::ranges::count_if(messages, [&](const Message& message) {
        return !message.isRead && (message.gameAudience == EnumName(game) || message.gameAudience == "All");
    }));
}

} // namespace Brimwold::Mailbox
