/*
 * Flattens the routes of the services into one table and answers requests from it. Admit looks up
 * a route's admission from the request's head; Answer looks the route up again and passes it to
 * Run, which fills a Call, authorizes it and calls the handler. Refusals and other standard
 * exceptions thrown in Run end in Answer, which turns them into responses.
 */
#include "server/Router.h"

#include "engine/crypto/Crypto.h"
#include "server/services/Services.h"

namespace server {
namespace {

// A final "*" takes one or more segments: the path is first cut to the pattern's length, so a
// pattern of 2 segments ending in "*" matches paths of 2, 3 or more, but not of 1.
bool Matches(std::span<const std::string> pattern, std::span<const std::string> path) {
    if (pattern.back() == "*" && path.size() >= pattern.size()) path = path.first(pattern.size());
    return std::ranges::equal(pattern, path, [](const std::string& wanted, const std::string& segment) {
        return wanted == segment || wanted == "*" || wanted.front() == '{';
    });
}

// Must run inside a transaction, as FindBearer requires. Access::Anyone falls through all the
// tests.
void Authorize(Access access, Call& call) {
    const std::string_view credential = call.request.Header("authorization");
    const Keys& keys = call.backend.keys;
    if (access == Access::Key && !ConstantTimeEquals(credential, keys.platform) &&
        !ConstantTimeEquals(credential, keys.education)) {
        throw Refusal(Status::Forbidden, "This game's configuration does not belong to this server.");
    }
    if (access == Access::Staff && !ConstantTimeEquals(credential, keys.staff)) {
        throw Refusal(Status::Forbidden, "Only the people who run this server may do that.");
    }
    if (access == Access::Player) {
        auto bearer = call.backend.FindBearer(credential);
        if (!bearer) throw Refusal(Status::Unauthorized, "Please log in again.");
        call.player = std::move(*bearer);
    }
}

} // namespace

Routes AllRoutes() {
    Routes all;
    for (const auto service :
         {DirectoryRoutes, IdentityRoutes, PlayerRoutes, SceneRoutes, AttackRoutes, CampaignRoutes, HeroRoutes,
          RewardRoutes, SeasonRoutes, AchievementRoutes, EducationRoutes, SpeechRoutes, AssetRoutes, RealtimeRoutes,
          MailboxRoutes, FriendRoutes, LeaderboardRoutes, ClanRoutes, TelemetryRoutes}) {
        std::ranges::copy(service(), std::back_inserter(all));
    }
    return all;
}

Router::Router(Backend& backend) : backend(backend) {
    for (const Route& route : AllRoutes()) entries.push_back({route, SplitPath(route.path)});
}

const Router::Entry* Router::Find(const Request& request) const {
    // The first match wins, so where two patterns fit the same path, the order in AllRoutes
    // decides.
    const auto found = std::ranges::find_if(entries, [&](const Entry& entry) {
        return entry.route.method == request.method && Matches(entry.pattern, request.path);
    });
    return found == entries.end() ? nullptr : &*found;
}

// A request with no route gets the default admission; the refusal comes later, from Answer.
Admission Router::Admit(const Request& head) const {
    const Entry* entry = Find(head);
    return entry ? entry->route.admission : Admission();
}

Response Router::Answer(const Request& request) {
    const Entry* entry = Find(request);
    if (!entry) return Refusal(Status::NotFound, "There is nothing at this address.").Answer();
    // The route's pattern is reported, since the request's own path may name a child.
    const auto report = [&](const char* reason) {
        Log("Server: {} {} failed: {}\n", entry->route.method, entry->route.path, reason);
    };
    try {
        return Run(*entry, request);
    } catch (const Refusal& refusal) {
        // A refusal is an ordinary answer with its own text, so only a full disk is logged.
        if (refusal.status == Status::DiskFull) report(refusal.what());
        return refusal.Answer();
    } catch (const std::exception& error) {
        // The details go to the log alone; the caller gets a general message.
        report(error.what());
        return Refusal(Status::Failed, "The server could not do that. Please try again.").Answer();
    }
}

Response Router::Run(const Entry& entry, const Request& request) {
    Call call{backend, backend.database, backend.content, request, backend.clock()};
    for (std::size_t i = 0; i < entry.pattern.size(); ++i) {
        const std::string& wanted = entry.pattern[i];
        if (wanted == "*") call.rest = std::span(request.path).subspan(i);
        // "{id}" loses its braces: substr(1, 2) gives "id".
        if (wanted.front() == '{') call.params[wanted.substr(1, wanted.size() - 2)] = request.path[i];
    }
    std::optional<Response> response;
    // On the main lane the handler shares this transaction with the check. On other lanes response
    // stays empty, and the handler runs below, after the transaction has ended.
    backend.database.Transact([&] {
        Authorize(entry.route.access, call);
        if (entry.route.admission.lane == Lane::Main) response = entry.route.handler(call);
    });
    return response ? std::move(*response) : entry.route.handler(call);
}

std::unique_ptr<Conversation> Router::Converse(const Request& upgrade) {
    return OpenRealtime(backend, upgrade);
}

} // namespace server
