/*
 * Builds the state that the services share, resolves a session token to its account, and gives
 * handlers checked access to the parts of a request.
 */
#include "server/Route.h"

#include "engine/text/Numbers.h"
#include "server/auth/Token.h"

namespace server {

// Members are built in declaration order, so the folder lock exists before the keys and the
// database and outlives them at destruction.
Backend::Backend(const Options& options)
    : lock(options.dataDir),
      keys(Keys::LoadOrCreate(options.dataDir)),
      database(options.dataDir / Database::FileName),
      content(options.contentDir),
      telemetry(options.dataDir / "telemetry.jsonl"),
      clock(options.clock) {}

std::optional<Account> Backend::FindBearer(std::string_view token) {
    // One reading serves both checks below: once VerifyToken passes at this instant,
    // VerifiedClaims cannot come back empty and may be dereferenced.
    const Instant now = clock();
    const auto playerId = VerifyToken(token, keys.session, now);
    if (!playerId) return std::nullopt;
    auto account = FindAccount(database, *playerId);
    if (!account || !IsCurrentSession(database, *account, *VerifiedClaims(token, keys.session, now), token)) {
        return std::nullopt;
    }
    return account;
}

int Call::IntParam(const char* name) const {
    const auto number = ParseInt(Param(name));
    if (!number) RefuseMember(name);
    return *number;
}

std::string Call::Query(const char* name) const {
    const auto found = request.query.find(name);
    return found == request.query.end() ? "" : found->second;
}

void Call::RequireOwn(std::string_view given, std::string_view own) {
    if (given != own) throw Refusal(Status::Forbidden, "That belongs to another player.");
}

} // namespace server
