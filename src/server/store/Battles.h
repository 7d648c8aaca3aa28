#pragma once

#include "server/Calendar.h"
#include "server/http/Message.h"

/// What battles leave on a player: shards, the shield, and the loot that an attack took while no client of theirs was
/// about. All of this runs inside a transaction.
namespace server {

class Database;
struct Account;

/// A client that has loaded its base or asked for its attack log this recently is taken to be playing: a game asks for
/// the log at every save tick, and a battle is shorter. One that is playing loses nothing to an attack, since its next
/// save would overwrite the loss and the child would see it vanish.
constexpr std::chrono::minutes PlayingWindow{15};

int LoadShards(Database& database, const std::string& player);
/// Shards never fall below 0.
void AddShards(Database& database, const std::string& player, int change);

/// Whole minutes; 0 without a shield.
int ShieldMinutes(Database& database, const std::string& player, Instant now);
void RaiseShield(Database& database, const std::string& player, Instant until);

void MarkSeen(Database& database, const Account& player, Instant now);
bool IsPlaying(Database& database, const std::string& player, Instant now);

/// Takes gold and elixir from the stored base of a player who is not playing, and remembers them as owed until that
/// player's client next loads its base.
void TakeLoot(Database& database, const std::string& player, int gold, int elixir);
/// A client that has not loaded since the last loss saves the figures from before it: the loss is taken from them too.
void TakeOwed(Database& database, const Account& player, Json& resources);
/// The client now holds the figures after every loss.
void ForgiveOwed(Database& database, const Account& player);

/// The JSON text of the player's hero progress, one entry a hero that has a level record.
std::string DescribeHeroProgress(Database& database, const std::string& player);

} // namespace server
