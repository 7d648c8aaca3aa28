/*
 * Decides what a failed service request leads to: nothing for the log service, otherwise a log
 * line, and for a 401 the end of the session too. One instance, made on first use, serves all
 * callers of GetInstance.
 */
#include "net/QuillhavenResponseProxy.h"

#include "core/Config.h"
#include "core/util/Logging.h"
#include "net/ExpiredSessionHandler.h"
#include "net/Masking.h"

QuillhavenResponseProxy* QuillhavenResponseProxy::GetInstance() {
    static QuillhavenResponseProxy instance;
    return &instance;
}

bool QuillhavenResponseProxy::IsIgnored(const std::string& endpoint) const {
    // The empty check keeps a failure without an address from matching an unset log address.
    return !endpoint.empty() && endpoint == Config::Address("log", "log/v1");
}

bool QuillhavenResponseProxy::IsWhitelisted(const std::string& endpoint) const {
    if (whitelist.contains(endpoint)) return true;
    // Read from the configuration on each call; an empty address matches nothing.
    for (const std::string& signIn : {Config::Address("identity", "api/sw/player/authenticate/"),
                                      Config::Address("gateway", "api-gateway/auth/player")})
        if (!signIn.empty() && endpoint == signIn) return true;
    return false;
}

void QuillhavenResponseProxy::OnError(const BrimwoldError& error) {
    // Logging a failed log record would send another, and the log service's 401 is about its own key.
    if (IsIgnored(error.EndPoint)) return;
    if (error.HttpCode == 401 && !IsWhitelisted(error.EndPoint)) ExpiredSessionHandler::OnUnauthorizedResponse();
    // The address, message and answer can carry secrets, so each is masked before it is joined
    // into the line.
    BrimwoldLogger::LogError(fmt::format("{} - | Status: {} | Message: {} | Response: {}", MaskSecrets(error.EndPoint),
                                         error.HttpCode, MaskSecrets(error.ErrorMessage),
                                         MaskSecrets(error.ErrorResponse.value_or(""))));
}
