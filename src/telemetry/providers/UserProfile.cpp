/*
 * Posts profile changes one at a time, each with a profile id and the registered super-properties.
 * Both live in a Profile part of the current session: Send makes the id on first use, Register
 * merges properties without posting anything, and Forget resets the two together.
 */
#include "telemetry/providers/UserProfile.h"

#include "core/Config.h"
#include "core/Session.h"
#include "engine/crypto/Crypto.h"
#include "net/Version.h"
#include "telemetry/providers/AnalyticsService.h"

namespace {

/// The signed-in player's profile at the service.
struct Profile {
    std::string id;
    Json registered = Json::object();
};

void Send(const char* operation, const Json& values) {
    // With nobody signed in, each change stands alone.
    Profile alone;
    Profile* profile = Session::CurrentPart<Profile>();
    if (!profile) profile = &alone;
    if (profile->id.empty()) profile->id = NewUuid();
    const std::string own = Config::Address("analytics", "events/profile");
    // The operation's name is itself a key, so Increment("wins") sends "increment": {"wins": 1}
    // beside the id.
    AnalyticsService::PostTo(
        own.empty() ? Version::ProfileAnalyticsFallback() : own,
        {{"profileId", profile->id}, {operation, values}, {"superProperties", profile->registered}});
}

} // namespace

void UserProfile::Set(const std::string& key, const Json& value) {
    Send("set", {{key, value}});
}

void UserProfile::Increment(const std::string& counter) {
    Send("increment", {{counter, 1}});
}

void UserProfile::Register(const Json& superProperties) {
    // A property registered again under the same name takes the new value.
    if (auto* profile = Session::CurrentPart<Profile>()) profile->registered.update(superProperties);
}

void UserProfile::Forget() {
    if (auto* profile = Session::CurrentPart<Profile>()) *profile = {};
}
