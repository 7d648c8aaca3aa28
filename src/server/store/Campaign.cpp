/*
 * Keeps a player's campaign progress and own levels as named JSON documents. Progress is loaded
 * into a `LevelProgress`, read and changed through `Entry`, and lost unless `SaveProgress` writes
 * it back.
 */
#include "server/store/Campaign.h"

#include "server/store/Database.h"

namespace server {
namespace {

const std::string DocumentName = fmt::format("world {}", WorldId);

} // namespace

// Finds the level's entry or appends a fresh one, locked and unplayed, so asking about a level can
// change the document. The reference points into the array: a later call that appends may move the
// entries and leave it dangling.
Json& LevelProgress::Entry(int level) {
    Json& levels = document["levelProgress"];
    for (Json& entry : levels) {
        if (entry.at("levelId") == level) return entry;
    }
    return levels.emplace_back(Json{{"levelId", level},
                                    {"passageId", level},
                                    {"unlocked", false},
                                    {"correctInARow", 0},
                                    {"questionsAnswered", 0},
                                    {"questionsCorrect", 0},
                                    {"timesPlayed", 0},
                                    {"timesWon", 0},
                                    {"won", false},
                                    {"badgesEarned", 0},
                                    {"goldEarned", 0},
                                    {"elixirEarned", 0}});
}

LevelProgress LoadProgress(Database& database, const std::string& player) {
    return {database.LoadDocument(player, DocumentName, {{"levelProgress", Json::array()}})};
}

void SaveProgress(Database& database, const std::string& player, const LevelProgress& progress) {
    database.SaveDocument(player, DocumentName, progress.document);
}

bool IsPassageOpen(LevelProgress& progress, int level) {
    // Level 4 is open once level 3 is won. `progress` is not const because `Entry` may add the
    // earlier level. Levels count from 1; a 0 would add an entry for level -1.
    return level == 1 || progress.Entry(level - 1).at("won").get<bool>();
}

bool IsDeveloper(Database& database, const std::string& player) {
    // Nothing but a stored JSON `true` counts: a number 1 or a text compares unequal.
    return database.LoadDocument(player, DeveloperDocument, false) == true;
}

// The name must match the one in `SaveOwnLevel`. The null is what stands for a level that the
// player has not saved.
Json LoadOwnLevel(Database& database, const std::string& player, int level) {
    return database.LoadDocument(player, fmt::format("level-{}", level), nullptr);
}

void SaveOwnLevel(Database& database, const std::string& player, int level, const Json& buildings) {
    database.SaveDocument(player, fmt::format("level-{}", level), buildings);
}

} // namespace server
