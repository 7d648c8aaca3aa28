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

/// The document that marks a developer's account, which alone may write a campaign level.
constexpr auto DeveloperDocument = "developer";
bool IsDeveloper(Database& database, const std::string& player);
/// A developer's own version of a level's buildings, which their battles of it use; null when there is none.
Json LoadOwnLevel(Database& database, const std::string& player, int level);
void SaveOwnLevel(Database& database, const std::string& player, int level, const Json& buildings);

/// The passage of level 1 is always open; each later one opens when the level before it is won.
bool IsPassageOpen(LevelProgress& progress, int level);

} // namespace server
