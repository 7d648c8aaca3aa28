/*
 * Posts a masked message to a chat channel as a form and logs how that went. The Bot overload of
 * Send looks up the token and passes on to the general one, which gives up quietly if the address
 * or the token is empty.
 */
#include "telemetry/Slackbot.h"

#include "core/Config.h"
#include "engine/http/Http.h"
#include "engine/json/Json.h"
#include "engine/runtime/Log.h"
#include "net/Masking.h"

namespace {

void LogOutcome(const Http::Response& response) {
    if (!response.Succeeded()) return Log::Error("{}", response.error);
    // The service refuses with status 200, and says so only in its answer.
    const Json answer = ParseObject(response.body);
    // An answer without an "ok" field counts as success; only an explicit false is logged as a
    // refusal.
    if (BoolField(answer, "ok", true))
        Log::Info("Form upload complete!");
    else
        Log::Error("The chat service refused a report: {}", MaskSecrets(StringField(answer, "error")));
}

} // namespace

std::string Slackbot::Bot::Token() const {
    // A missing setting becomes an empty token, which Send takes as the sign not to post.
    return Config::Get(tokenSetting).value_or("");
}

void Slackbot::Send(const Bot& bot, const std::string& message) {
    Send(bot.channel, bot.name, bot.Token(), message);
}

void Slackbot::Send(const std::string& channelName, const std::string& botName, const std::string& token,
                    const std::string& message) {
    const std::string url = Config::Address("chat", "api/chat.postMessage");
    if (url.empty() || token.empty()) return;
    Http::PostForm(url,
                   {{"token", token},
                    {"channel", channelName},
                    {"username", botName},
                    {"icon_url", Config::Get("chat_icon").value_or("")},
                    {"text", MaskSecrets(message)}},
                   LogOutcome);
}
