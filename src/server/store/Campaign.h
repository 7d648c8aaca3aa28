#pragma once

#include "server/http/Message.h"

/// A player's progress through the campaign's one world: for each level that has been started, whether its passage
/// has opened its battle, and what its battles won. Runs inside a transaction.
namespace server {

class Database;

constexpr int WorldId = 1;
constexpr int MostBadges = 3;

struct LevelProgress {
    /// The stored entry of the level, made when there is none.
    Json& Entry(int level);

    Json document;
};

LevelProgress LoadProgress(Database& database, const std::string& player);
void SaveProgress(Database& database, const std::string& player, const LevelProgress& progress);

/// The passage of level 1 is always open; each later one opens when the level before it is won.
bool IsPassageOpen(LevelProgress& progress, int level);

} // namespace server
