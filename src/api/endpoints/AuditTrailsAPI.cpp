#include "api/endpoints/AuditTrailsAPI.h"

#include "api/endpoints/Request.h"

namespace Marrowbright::API {

namespace {

Address Root() {
    return ServiceAddress(Version::Data().serviceEndpoints.microAuditTrail, "audit-trail");
}

} // namespace

void AuditTrailsAPI::RegisterAuditEvent(const std::string& entity, const std::string& eventName, const Json& details,
                                        TextCallback callback) {
    Post(Root() / entity, {{"event", eventName}, {"details", details.is_null() ? Json::object() : details}})
        .SendRaw(std::move(callback));
}

void AuditTrailsAPI::GetAuditTrails(const std::string& entity, const std::string& events, TextCallback callback) {
    Get((Root() / entity).Query("events", events)).SendForAnyText(std::move(callback));
}

} // namespace Marrowbright::API
