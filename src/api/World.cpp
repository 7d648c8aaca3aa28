/*
 * Loads the campaign world into the session, fetches its levels as enemy bases and keeps the
 * player's progress on them. Replies look up the session again before they store anything, since
 * the sign-in can end while a request is under way. Progress is changed in memory and announced
 * before it is sent, and the reply to that report is only logged. A world must be loaded before a
 * level can be started.
 */
#include "api/World.h"

#include "api/Attack.h"
#include "api/BaseView.h"
#include "api/endpoints/WorldAPI.h"
#include "core/PlayReports.h"
#include "core/Session.h"
#include "core/windows/UIManager.h"
#include "engine/json/Records.h"

namespace {

TextCallback LogOutcome(const char* success) {
    return [success](int status, const std::string&) {
        IsSuccess(status) ? Log::Info("{}", success) : Log::Error("Error Updating");
    };
}

// The status is checked first, so the text of a failed request never reaches ProcessEnemyResult.
bool TakeLevel(int status, const std::string& text) {
    if (IsSuccess(status) && Attack::ProcessEnemyResult(text)) return true;
    Log::Error("Error Getting Level: {}", status);
    return false;
}

} // namespace

const World::State& World::Read() {
    return Session::Read<State>();
}

World::State* World::Edit() {
    return Session::CurrentPart<State>();
}

// Points into the session's state, so don't keep it across a request.
World::WorldConfig* World::CurrentWorld() {
    auto* world = Edit();
    return world && world->currentWorld ? &*world->currentWorld : nullptr;
}

int World::WorldProgress::GetBadgesEarned() const {
    int badges = 0;
    for (const auto& level : levelProgress) badges += level.badgesEarned;
    return badges;
}

const World::LevelConfig* World::WorldConfig::GetLevelConfig(int levelId) const {
    const auto found = std::ranges::find(levels, levelId, &LevelConfig::level);
    return found == levels.end() ? nullptr : &*found;
}

// Adding an entry can move the whole list, so pointers and references to other entries must not be
// used after this call. Only a level that the world has gets an entry, and it starts with that
// level's passage.
World::LevelProgress* World::WorldConfig::GetLevelProgress(int levelId) {
    auto& entries = worldProgress.levelProgress;
    if (const auto found = std::ranges::find(entries, levelId, &LevelProgress::levelId); found != entries.end())
        return &*found;
    const auto* level = GetLevelConfig(levelId);
    return level ? &entries.emplace_back(LevelProgress{.levelId = levelId, .passageId = level->passageId}) : nullptr;
}

void World::GetWorld(int worldId, std::function<void(int, const std::string&)> callback) {
    // A world already loaded answers at once with empty text, so read the world from the state and
    // not from the text.
    if (CurrentWorld()) return callback(200, "");
    WorldAPI::GetWorld(worldId, [callback](int status, const std::string& text) {
        auto world = IsSuccess(status) ? ReadFlat<WorldConfig>(text) : std::nullopt;
        auto* kept = Edit();
        // A world without levels is refused too, and nothing is stored.
        if (kept && world && !world->levels.empty()) {
            kept->currentWorld = std::move(world);
            return callback(status, text);
        }
        Log::Error("Error Getting World: {}", status);
        // A successful status with no usable world becomes 0, so the callback can't take it for a
        // success.
        callback(IsSuccess(status) ? 0 : status, text);
    });
}

void World::StartLevel(int levelId, Done callback) {
    WorldAPI::GetLevel(levelId, [levelId, callback](int status, const std::string& text) {
        auto* world = CurrentWorld();
        const auto* level = world ? world->GetLevelConfig(levelId) : nullptr;
        // The level is looked up first, so an unknown one stops here before its base is made the
        // enemy.
        if (!level || !TakeLevel(status, text)) {
            if (auto* base = BaseView::Current()) base->EnterNormalMode();
            return UIManager::ShowAlert("There was a problem starting the level, please try again later.", 10);
        }
        Edit()->currentLevel = *level;
        // Never null here: the level was found in this world, so a missing entry is added.
        const auto* progress = world->GetLevelProgress(levelId);
        // Only the loot not yet taken is offered: 500 gold with 350 earned leaves 150, and 600
        // earned gives 0 instead of a negative amount.
        Attack::UpdateEnemySceneResource(std::max(level->gold - progress->goldEarned, 0),
                                         std::max(level->elixir - progress->elixirEarned, 0));
        callback();
    });
}

void World::LoadLevel(int levelId, Done callback) {
    WorldAPI::GetLevel(levelId, [callback](int status, const std::string& text) {
        if (TakeLevel(status, text)) callback();
    });
}

void World::SaveLevelBuildings(int levelId, const std::vector<ItemData>& buildings, Done callback) {
    WorldAPI::SaveLevelBuildings(levelId, {{"buildings", ToFlatJson(buildings)}},
                                 [callback](int status, const std::string&) {
                                     IsSuccess(status) ? callback() : Log::Error("Error Saving Level: {}", status);
                                 });
}

void World::UpdateLevelProgress(int levelId, int passageId, int correctInARow) {
    auto* world = CurrentWorld();
    if (!world) return;
    const int worldId = world->world.worldId;
    auto& entries = world->worldProgress.levelProgress;
    // Searches directly instead of calling GetLevelProgress, so a level without an entry does not
    // gain one; the server is told all the same.
    if (const auto progress = std::ranges::find(entries, levelId, &LevelProgress::levelId); progress != entries.end()) {
        progress->correctInARow = correctInARow;
        // This only ever unlocks: a streak that falls back to 0 leaves an open level open.
        progress->unlocked |= correctInARow > 0;
        // Handlers get a copy, so a handler that makes the list grow does not leave itself with a
        // dangling reference.
        OnLevelProgress.Raise(LevelProgress(*progress));
    }
    WorldAPI::UpdateLevelProgress(worldId,
                                  {{"levelId", levelId},
                                   {"passageId", passageId},
                                   {"correctInARow", correctInARow},
                                   {"unlocked", correctInARow > 0}},
                                  LogOutcome("Updated Level Progress"));
}

void World::AddCurrentRewards(const RewardData& rewards) {
    auto* kept = Edit();
    if (!kept) return;
    // Adds to what is already listed. World and pet rewards are passed over, and so are neither
    // reported nor listed here.
    for (const auto& reward : rewards.GetList()) {
        if (reward->category == Common::RewardCategory::World || reward->category == Common::RewardCategory::Pet)
            continue;
        PlayReports::Current().RewardAcquired(*reward, true, false);
        kept->currentRewards.ListOf(reward->category)->push_back(reward);
    }
}
