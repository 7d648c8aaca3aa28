#include "telemetry/providers/UserProfile.h"

#include "core/Config.h"
#include "engine/crypto/Crypto.h"
#include "net/Version.h"
#include "telemetry/providers/AnalyticsService.h"

namespace {

std::string profileId;
Json registered = Json::object();

void Send(const char* operation, const Json& values) {
    if (profileId.empty()) profileId = NewUuid();
    const std::string own = Config::Address("analytics", "events/profile");
    AnalyticsService::PostTo(own.empty() ? Version::profileAnalyticsFallback : own,
                             {{"profileId", profileId}, {operation, values}, {"superProperties", registered}});
}

} // namespace

void UserProfile::Set(const std::string& key, const Json& value) {
    Send("set", {{key, value}});
}

void UserProfile::Increment(const std::string& counter) {
    Send("increment", {{counter, 1}});
}

void UserProfile::Register(const Json& superProperties) {
    registered.update(superProperties);
}

void UserProfile::Forget() {
    profileId.clear();
    registered.clear();
}
