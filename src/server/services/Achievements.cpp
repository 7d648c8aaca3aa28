// The achievements: their catalogue, and which of them each player has completed. Paying for one is the game's
// business, so completing one here only records it.

#include "server/services/Services.h"

namespace server {
namespace {

/// Written at the end, so that the catalogue may use any ids below it.
constexpr int FirstTutorialId = 1001;
constexpr int LastTutorialId = 1007;

const Json& Catalogue(Call& call) {
    return call.content.Document("achievements.json").at("achievements");
}

bool IsKnown(Call& call, int id) {
    if (id >= FirstTutorialId && id <= LastTutorialId) return true;
    return std::ranges::any_of(Catalogue(call), [id](const Json& entry) { return entry.at("id") == id; });
}

Json Completion(int progress, Instant now) {
    return {{"progress", progress}, {"completedDate", UnixSeconds(now) * 1000}};
}

Json LoadCompleted(Call& call) {
    return call.database.LoadDocument(call.player.id, "achievements", Json::object());
}

Response GetCatalogue(Call& call) {
    return Json{{"achievements", Catalogue(call)}};
}

Response GetProgress(Call& call) {
    Json list = Json::array();
    const Json completed = LoadCompleted(call);
    for (const auto& [id, record] : completed.items()) {
        list.push_back({{"achievementId", std::stoi(id)},
                        {"progress", record.at("progress")},
                        {"isComplete", true},
                        {"status", "complete"},
                        {"rewardEarned", false},
                        {"completedDate", record.at("completedDate")}});
    }
    return Json{{"achievements", list}};
}

/// A second completion of the same achievement changes nothing, so a completion that is sent again is harmless.
Response Complete(Call& call) {
    const Json body = call.Body();
    const int id = ReadInt(body, "achievementId", 1);
    const int progress = ReadInt(body, "progress", 0);
    if (!IsKnown(call, id)) throw Refusal(Status::NotFound, "There is no such achievement.");
    Json completed = LoadCompleted(call);
    const std::string key = std::to_string(id);
    if (!Has(completed, key.c_str())) {
        completed[key] = Completion(progress, call.now);
        call.database.SaveDocument(call.player.id, "achievements", completed);
    }
    return Done();
}

} // namespace

void CompleteTutorialAchievements(Database& database, const std::string& playerId, Instant now) {
    Json completed = database.LoadDocument(playerId, "achievements", Json::object());
    for (int id = FirstTutorialId; id <= LastTutorialId; ++id) completed[std::to_string(id)] = Completion(1, now);
    database.SaveDocument(playerId, "achievements", completed);
}

Routes AchievementRoutes() {
    return {
        {"GET", "player/achievement", Access::Player, GetProgress},
        {"GET", "player/achievement/all/{version}", Access::Anyone, GetCatalogue},
        {"POST", "player/achievement", Access::Player, Complete},
    };
}

} // namespace server
