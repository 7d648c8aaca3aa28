// The campaign's world: its levels, their bases, and the player's progress through them. The passages that open
// the levels' battles are served and marked with the other questions, in Education.cpp.

#include "server/store/Campaign.h"
#include "server/services/Services.h"

namespace server {
namespace {

const Json& World(Call& call) {
    return call.content.Document("campaign/world.json");
}

void RequireWorld(Call& call) {
    if (call.IntParam("worldId") != WorldId) throw Refusal(Status::NotFound, "There is no such world.");
}

const Json& FindLevel(Call& call, int level) {
    for (const Json& entry : World(call).at("levels")) {
        if (entry.at("level") == level) return entry;
    }
    throw Refusal(Status::NotFound, "There is no such level.");
}

Json DescribeLevel(const Json& level) {
    const int number = level.at("level");
    return {{"_id", fmt::format("level-{}", number)},
            {"level", number},
            {"name", level.at("name")},
            {"gold", level.at("gold")},
            {"elixir", level.at("elixir")},
            {"world", WorldId},
            {"rewards", level.at("rewards")},
            {"sceneId", fmt::format("level-{}", number)},
            // Each level's passage goes by the level's number; the child's band chooses its text.
            {"passageId", number}};
}

Response GetWorld(Call& call) {
    RequireWorld(call);
    const Json& world = World(call);
    Json levels = Json::array();
    for (const Json& level : world.at("levels")) levels.push_back(DescribeLevel(level));
    const LevelProgress progress = LoadProgress(call.database, call.player.id);
    return Json{{"world",
                 {{"_id", fmt::format("world-{}", WorldId)},
                  {"worldId", WorldId},
                  {"name", world.at("name")},
                  {"description", world.at("description")},
                  {"halfBadges", world.at("halfBadges")},
                  {"allBadges", world.at("allBadges")},
                  {"worldRows", Json::array()}}},
                {"levels", levels},
                {"worldProgress",
                 {{"_id", fmt::format("progress-{}", WorldId)},
                  {"playerId", call.player.id},
                  {"worldId", WorldId},
                  {"levelProgress", progress.document.at("levelProgress")},
                  {"passageId", 1}}}};
}

/// A level's base, once its passage has opened the battle. It is attacked for its loot alone.
Response GetLevel(Call& call) {
    const Json& level = FindLevel(call, call.IntParam("levelId"));
    LevelProgress progress = LoadProgress(call.database, call.player.id);
    if (!progress.Entry(level.at("level")).at("unlocked").get<bool>()) {
        throw Refusal(Status::Forbidden, "Read this level's passage first.");
    }
    Json base = call.content.Document(level.at("base"));
    Json answer{{"_id", fmt::format("level-{}", level.at("level").get<int>())}, {"username", level.at("name")}};
    for (const char* member : {"buildings", "resources", "avatarData", "backgroundId"}) answer[member] = base[member];
    if (Json own = LoadOwnLevel(call.database, call.player.id, level.at("level")); !own.is_null())
        answer["buildings"] = std::move(own);
    for (const char* stake : {"shardsToEarn", "shardsToLose", "attackerTotalShards", "defenderTotalShards"})
        answer[stake] = 0;
    return answer;
}

/// The game reports each answer to a level's passage here too, but the server marked it as it came and keeps its own
/// count; only that opens a level. So the report is checked and changes nothing.
Response UpdateLevelProgress(Call& call) {
    RequireWorld(call);
    const Json body = call.Body();
    FindLevel(call, ReadInt(body, "levelId"));
    ReadInt(body, "passageId");
    ReadInt(body, "correctInARow");
    ReadFlag(body, "unlocked");
    return Done();
}

/// Badges and loot are bounded by the level: three badges at most, a win for any badge, and no more gold or elixir
/// in all than the level holds.
Response SubmitLevelAttempt(Call& call) {
    RequireWorld(call);
    const Json body = call.Body();
    const Json& level = FindLevel(call, ReadInt(body, "levelId"));
    const bool win = ReadFlag(body, "win");
    const int badges = win ? std::max(ReadInt(body, "badgesEarned", 0, MaxInt), 1) : 0;
    LevelProgress progress = LoadProgress(call.database, call.player.id);
    Json& entry = progress.Entry(level.at("level"));
    if (!entry.at("unlocked").get<bool>()) throw Refusal(Status::Forbidden, "Read this level's passage first.");
    AddTo(entry["timesPlayed"], 1);
    if (win) {
        entry["won"] = true;
        AddTo(entry["timesWon"], 1);
    }
    entry["badgesEarned"] = std::max(entry.at("badgesEarned").get<int>(), std::min(badges, MostBadges));
    for (const char* resource : {"gold", "elixir"}) {
        const std::string earned = fmt::format("{}Earned", resource);
        const int left = std::max(level.at(resource).get<int>() - entry.at(earned).get<int>(), 0);
        AddTo(entry[earned], std::min(ReadInt(body, earned.c_str(), 0, MaxInt), left));
    }
    SaveProgress(call.database, call.player.id, progress);
    return Done();
}

/// A developer's tools store the own base's buildings as a level, which that developer's battles of it then use. Nobody
/// else may write a level.
Response SaveLevelBuildings(Call& call) {
    const Json& level = FindLevel(call, call.IntParam("levelId"));
    const Json body = call.Body();
    const Json& buildings = ReadList(body, "buildings");
    if (!HasShape(buildings, Json::array({Json{{"itemId", 0}, {"posX", 0}, {"posZ", 0}, {"level", 0}}})))
        RefuseMember("buildings");
    if (!IsDeveloper(call.database, call.player.id))
        throw Refusal(Status::Forbidden, "Only a developer may change a level.");
    SaveOwnLevel(call.database, call.player.id, level.at("level"), buildings);
    return Done();
}

} // namespace

Routes CampaignRoutes() {
    return {
        {"GET", "world/level/{levelId}", Access::Player, GetLevel},
        {"GET", "world/{worldId}", Access::Player, GetWorld},
        {"POST", "world/attempt/{worldId}", Access::Player, SubmitLevelAttempt},
        {"POST", "world/{worldId}", Access::Player, UpdateLevelProgress},
        {"PUT", "world/level/save/{levelId}", Access::Player, SaveLevelBuildings},
    };
}

} // namespace server
