// Analytics, metrics, error logs and chat reports. They end in a bounded file here and go no further.

#include "engine/crypto/Crypto.h"
#include "server/services/Services.h"

namespace server {
namespace {

// All handlers here end in this one. The time is the server's, whatever the record itself says.
Response Keep(Call& call, std::string_view kind, Json record) {
    call.backend.telemetry.Append({{"time", UnixSeconds(call.now)}, {"kind", kind}, {"record", std::move(record)}});
    return Done();
}

// The comparison takes no less time for a key that is nearly right, so the time of the answer
// tells nothing about the key.
void RequireKey(std::string_view given, std::string_view key) {
    if (!ConstantTimeEquals(given, key)) throw Refusal(Status::Forbidden, "That key does not belong to this server.");
}

// The path after "events/" becomes part of the kind, so a post to events/a/b is kept as
// "events/a/b".
Response PostEvents(Call& call) {
    return Keep(call, fmt::format("events/{}", fmt::join(call.rest, "/")), ParseJson(call.request.body));
}

Response PostCollected(Call& call) {
    RequireKey(call.Param("project"), call.backend.keys.analyticsProject);
    return Keep(call, "collect", call.Body());
}

Response PostLog(Call& call) {
    RequireKey(call.request.Header("api-key"), call.backend.keys.log);
    return Keep(call, "log", call.Body());
}

Response PostChatMessage(Call& call) {
    const Keys& keys = call.backend.keys;
    Fields form = ParseFields(call.request.body);
    // The channel decides which key is expected, and any other channel than this one needs the key
    // for questions.
    RequireKey(form["token"],
               form["channel"] == "questionwindow-error-answers" ? keys.chatAnswers : keys.chatQuestions);
    // The token is left out of the record.
    return Keep(call, "chat", {{"channel", form["channel"]}, {"text", form["text"]}});
}

Response PostMetrics(Call& call) {
    Json record = call.Body();
    // Set after the body is read, so it replaces any player id that the client sent.
    record["playerId"] = call.player.id;
    // The last part of the path, "session" or "question", is the kind.
    return Keep(call, call.request.path.back(), std::move(record));
}

} // namespace

Routes TelemetryRoutes() {
    return {
        {"POST", "events/*", Access::Anyone, PostEvents},
        {"POST", "collect/api/project/{project}/production", Access::Anyone, PostCollected},
        {"POST", "log/v1", Access::Anyone, PostLog},
        {"POST", "api/chat.postMessage", Access::Anyone, PostChatMessage},
        {"PUT", "playermetrics/session", Access::Player, PostMetrics},
        {"POST", "playermetrics/question", Access::Player, PostMetrics},
    };
}

} // namespace server
