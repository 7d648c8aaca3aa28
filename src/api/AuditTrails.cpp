/*
 * Records named events under the entity "players" and reads them back by key, with the outcome of
 * a lookup given to the callback.
 */
#include "api/AuditTrails.h"

#include "api/endpoints/AuditTrailsAPI.h"
#include "engine/json/Records.h"
#include "engine/runtime/Log.h"

void AuditTrails::RegisterEvent(const std::string& eventName, const Json& details, TextCallback callback) {
    AuditTrailsAPI::RegisterAuditEvent("players", eventName, details, std::move(callback));
}

void AuditTrails::TryGetAuditTrailWithEventKey(
    const std::string& entity, const std::string& eventKey,
    std::function<void(const std::optional<std::vector<AuditTrail>>&)> callback) {
    AuditTrailsAPI::GetAuditTrails(entity, eventKey, [=](int status, const std::string& text) {
        if (status != 200) Log::Error("Error getting audit trails with entity: {} error: {}", entity, status);
        auto trails = status == 200 ? ReadTyped<std::vector<AuditTrail>>(text) : std::nullopt;
        // Only exact matches of the key are kept. An empty list therefore means that no such event
        // was in the answer, while nothing at all means a failed request or unreadable text.
        if (trails) std::erase_if(*trails, [&](const AuditTrail& trail) { return trail.event != eventKey; });
        callback(trails);
    });
}
