#pragma once

#include <span>

#include "server/Server.h"
#include "server/auth/Throttle.h"
#include "server/http/Input.h"
#include "server/http/Listener.h"
#include "server/services/Referee.h"
#include "server/speech/Narrator.h"
#include "server/store/Accounts.h"
#include "server/store/Content.h"
#include "server/store/DataFolder.h"
#include "server/store/Database.h"
#include "server/store/Journal.h"

/// What a service is written with: a table of routes, each with a handler that turns a `Call` into an answer or throws
/// a `Refusal`.
namespace server {

/// Everything that the services share.
struct Backend {
    explicit Backend(const Options& options);

    /// Nobody when the token is forged or expired, or its player is gone. Runs inside a transaction.
    std::optional<Account> FindBearer(std::string_view token);

    FolderLock lock;
    Keys keys;
    Database database;
    Content content;
    Journal telemetry;
    WallClock clock;
    /// Ends in "/".
    std::string url;
    Narrator narrator;
    /// Plays stored attacks again, to score them.
    Referee referee{content};
    /// Sign-in failures of a name from one address, so that a classmate elsewhere cannot lock a child out.
    Throttle failuresByNameAtPeer;
    /// Sign-in failures from one address. A whole school may share it, so any success there forgets them.
    Throttle failuresByPeer;
    /// Room for two classes that enrol together in an hour, behind one address or into one class.
    Quota registrationsByPeer{60, std::chrono::hours(1)};
    Quota registrationsByClass{40, std::chrono::hours(1)};
    Quota learnersByPeer{120, std::chrono::hours(1)};
    /// Class codes that were asked for and do not exist.
    Quota unknownClassesByPeer{60, std::chrono::minutes(1)};
};

enum class Access {
    Anyone,
    /// The platform key or the education key: a client of this server, though no player in particular.
    Key,
    /// A session token.
    Player,
    /// The staff key of keys.json, which no game holds.
    Staff,
};

struct Call {
    Json Body() const { return ParseObject(request.body); }
    /// A `{name}` of the route's path.
    const std::string& Param(const char* name) const { return params.at(name); }
    int IntParam(const char* name) const;
    /// Empty when absent.
    std::string Query(const char* name) const;
    /// Refuses an id in a path or query that is not the caller's own.
    static void RequireOwn(std::string_view given, std::string_view own);

    Backend& backend;
    Database& database;
    Content& content;
    const Request& request;
    Instant now;
    Fields params;
    /// The segments that a final `*` stands for.
    std::span<const std::string> rest;
    /// Set for `Access::Player`.
    Account player;
};

/// On the main lane the whole handler is one transaction. On the others it opens its own, around the quick parts.
struct Route {
    std::string_view method;
    std::string_view path;
    Access access;
    Response (*handler)(Call&);
    Admission admission = {};
};

using Routes = std::vector<Route>;

} // namespace server
