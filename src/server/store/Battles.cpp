/*
 * Keeps the traces of battles and visits on the player's row, and settles loot between the stored
 * base and a client that may hold older figures. `TakeLoot` lowers the stored resources and adds
 * the loss to what is owed, `TakeOwed` takes that debt from an incoming save, and `ForgiveOwed`
 * clears it. `TakeLoot` does not ask whether the player is about, so its caller has to consult
 * `IsPlaying` first.
 */
#include "server/store/Battles.h"

#include "server/store/Accounts.h"
#include "server/store/Database.h"

namespace server {
namespace {

/// The client reads each amount from a 64-bit member and from its 32-bit twin, so both change together. Returns how
/// much was there to take.
std::int64_t Lower(Json& resources, const char* wide, const char* narrow, std::int64_t by) {
    const std::int64_t before = resources.value(wide, std::int64_t{0});
    // Taking 500 from 300 leaves 0 and returns 300, the part that was really there.
    const std::int64_t amount = std::max<std::int64_t>(before - by, 0);
    resources[wide] = amount;
    resources[narrow] = std::min<std::int64_t>(amount, std::numeric_limits<int>::max());
    return std::max<std::int64_t>(before - amount, 0);
}

} // namespace

int LoadShards(Database& database, const std::string& player) {
    return database.Value<int>("SELECT shards FROM players WHERE id = ?", player).value_or(0);
}

void AddShards(Database& database, const std::string& player, int change) {
    // The upper bound keeps the figure readable as an `int` by `LoadShards`. SQLite adds in 64
    // bits, so the sum is exact before it is cut: 10 shards and a change of -25 give 0.
    database.Run("UPDATE players SET shards = max(0, min(shards + ?, 2147483647)) WHERE id = ?", change, player);
}

int ShieldMinutes(Database& database, const std::string& player, Instant now) {
    const auto until = database.Value<std::int64_t>("SELECT shield_until FROM players WHERE id = ?", player);
    // Rounds down: 119 seconds left are 1 minute, and 59 seconds read as no shield. A time already
    // past is raised to 0 first.
    return static_cast<int>(std::max<std::int64_t>(until.value_or(0) - UnixSeconds(now), 0) / 60);
}

void RaiseShield(Database& database, const std::string& player, Instant until) {
    // A shield is never shortened: an earlier end than the stored one changes nothing.
    database.Run("UPDATE players SET shield_until = max(shield_until, ?) WHERE id = ?", UnixSeconds(until), player);
}

void MarkSeen(Database& database, const Account& player, Instant now) {
    database.Optionally("the time of a visit", [&] {
        database.Run("UPDATE players SET last_seen = ? WHERE id = ?", UnixSeconds(now), player.id);
    });
}

bool IsPlaying(Database& database, const std::string& player, Instant now) {
    const auto seen = database.Value<std::int64_t>("SELECT last_seen FROM players WHERE id = ?", player);
    // The window is open at its end: 899 seconds after the last visit is playing, 900 is not. A
    // player without a recorded visit is not playing.
    return seen && UnixSeconds(now) - *seen < std::chrono::seconds(PlayingWindow).count();
}

void TakeLoot(Database& database, const std::string& player, int gold, int elixir) {
    const auto text =
        database.Value<std::string>("SELECT json FROM base_members WHERE player = ? AND name = 'resources'", player);
    // Without stored resources nothing is taken, so nothing may be owed either.
    if (!text) return;
    Json resources = Json::parse(*text);
    const std::int64_t goldTaken = Lower(resources, "gold", "intGold", gold);
    const std::int64_t elixirTaken = Lower(resources, "elixir", "intElixir", elixir);
    database.Run("UPDATE base_members SET json = ? WHERE player = ? AND name = 'resources'", resources.dump(), player);
    // Records what was taken and not what was asked, since owing more would cost the player the
    // difference at the next save. Debts of several attacks add up.
    database.Run("UPDATE players SET owed_gold = owed_gold + ?, owed_elixir = owed_elixir + ? WHERE id = ?", goldTaken,
                 elixirTaken, player);
}

// Leaves the debt standing, because a client that has not reloaded repeats the old figures in
// every save. With 200 owed, a save of 1050 becomes 850 and a later one of 1100 becomes 900.
void TakeOwed(Database& database, const Account& player, Json& resources) {
    SQLite::Statement row = database.Query("SELECT owed_gold, owed_elixir FROM players WHERE id = ?", player.id);
    if (!row.executeStep()) return;
    Lower(resources, "gold", "intGold", row.getColumn(0).getInt64());
    Lower(resources, "elixir", "intElixir", row.getColumn(1).getInt64());
}

// Belongs with handing the client its base. Cleared earlier, the next save would bring the loot
// back; cleared later, the loss would be taken twice. The condition avoids a write when nothing is
// owed.
void ForgiveOwed(Database& database, const Account& player) {
    database.Run("UPDATE players SET owed_gold = 0, owed_elixir = 0 WHERE id = ? AND (owed_gold OR owed_elixir)",
                 player.id);
}

std::string DescribeHeroProgress(Database& database, const std::string& player) {
    // Starts as an array so that a player without heroes yields "[]" and not "null";
    // `LoadBaseText` pastes the text in as it is.
    Json progress = Json::array();
    SQLite::Statement row =
        database.Query("SELECT json FROM documents WHERE player = ? AND name LIKE 'hero %' ORDER BY name", player);
    while (row.executeStep()) {
        const Json level = Json::parse(row.getColumn(0).getString());
        // A record that is not marked as unlocked is left out of the list.
        if (!level.value("isUnlocked", false)) continue;
        progress.push_back({{"id", level.value("heroId", 0)},
                            {"currentXp", 0},
                            {"totalXp", level.value("xpSpent", 0)},
                            {"lvl", level.value("lvl", 1)},
                            {"battlesWon", level.value("battlesWon", 0)},
                            {"battlesLost", level.value("battlesLost", 0)},
                            {"damageDone", level.value("damageDone", 0)}});
    }
    return progress.dump();
}

} // namespace server
