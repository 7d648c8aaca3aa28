/*
 * Writes letters into the `mail` table, one row for each player who gets one, with an optional
 * reward copied from the content. `SendLetter` checks a letter, finds its readers and delivers it;
 * the welcome goes through it, while the fortnight's prizes are built here and delivered directly.
 * No function opens a transaction, so each must be called inside `Transact`, which also makes a
 * letter to many players reach all of them or none.
 */
#include "server/store/Mail.h"

#include "server/auth/Secrets.h"
#include "server/http/Input.h"
#include "server/store/Content.h"
#include "server/store/Database.h"
#include "server/store/Points.h"

namespace server {
namespace {

// Counted in bytes, not characters: a title of 60 letters that take two bytes each in UTF-8 is
// already full. The sender's name has the same bound.
constexpr std::size_t MaxTitleBytes = 120;
constexpr std::size_t MaxBodyBytes = 4000;

/// The prizes of the four best places of each board, best first.
constexpr std::array Prizes{"Wagon of VUviro", "Basket of VUviro", "Jar of VUviro", "Pouch of VUviro"};
// Runs in step with `Prizes`: place 1 is index 0 in both. The boards are asked for as many rows as
// there are prizes, so a longer list of prizes needs more words here too.
constexpr std::array Places{"first", "second", "third", "fourth"};

// Usernames match without regard to case through their column, while the class code needs that
// said in the query. The query for everyone has no parameter, so nothing may be bound to it.
std::vector<std::string> PlayersOf(Database& database, const Letter& letter) {
    const char* sql = "SELECT id FROM players";
    if (letter.to == Addressees::Player) sql = "SELECT id FROM players WHERE username = ?";
    if (letter.to == Addressees::Class) sql = "SELECT id FROM players WHERE class = ? COLLATE NOCASE";
    SQLite::Statement rows = database.Query(sql);
    if (letter.to != Addressees::Everyone) rows.bind(1, letter.addressee);
    std::vector<std::string> players;
    while (rows.executeStep()) players.push_back(rows.getColumn(0).getString());
    return players;
}

// The empty strings of a letter without a reward become NULL. That matters for `claimable`, which
// is unique: SQLite allows many NULLs there but only one empty string. With a reward, every copy
// gets a random code of its own.
void Deliver(Database& database, const std::string& playerId, const Letter& letter, const Json& reward, Instant now) {
    const bool hasReward = !reward.is_null();
    database.Run("INSERT INTO mail (player, title, sender, body, game, sent, reward, claimable, auto_claim)"
                 " VALUES (?, ?, ?, ?, ?, ?, nullif(?, ''), nullif(?, ''), ?)",
                 playerId, letter.title, letter.from, letter.body, letter.game, UnixSeconds(now),
                 hasReward ? reward.dump() : "", hasReward ? RandomHex(12) : "", hasReward && letter.autoClaim);
}

} // namespace

// Builds a new object with defaults for members the content leaves out. `Deliver` stores it as
// text in the letter, so a later change to `rewards.json` does not alter rewards already sent.
Json RewardItem(Content& content, const std::string& name) {
    for (const Json& reward : content.Document("rewards.json").at("rewards")) {
        if (reward.value("name", "") != name) continue;
        return {{"type", reward.value("type", 0)},
                {"id", reward.value("id", 0)},
                {"name", name},
                {"spineSkin", reward.value("spineSkin", "default")},
                {"category", reward.value("category", 0)},
                {"quantity", reward.value("quantity", 1)}};
    }
    throw Refusal(Status::NotFound, "There is no reward of that name.");
}

// Text, reward and readers are all checked before the first row is written. A letter to everyone
// may find no players and then returns 0, but a named player or class without a match is refused.
int SendLetter(Database& database, Content& content, const Letter& letter, Instant now) {
    RequireUtf8(letter.title, "title");
    RequireUtf8(letter.body, "body");
    RequireUtf8(letter.from, "sender");
    if (letter.title.empty() || letter.title.size() > MaxTitleBytes) RefuseMember("title");
    if (letter.body.size() > MaxBodyBytes || letter.from.size() > MaxTitleBytes) RefuseMember("body");
    if (letter.game != "Quillhaven" && letter.game != "All") RefuseMember("gameAudience");
    // A null value is how `Deliver` knows that there is no reward.
    const Json reward = letter.reward.empty() ? Json() : RewardItem(content, letter.reward);
    const std::vector<std::string> players = PlayersOf(database, letter);
    if (players.empty() && letter.to == Addressees::Player) {
        throw Refusal(Status::NotFound, "There is no player of that name.");
    }
    if (players.empty() && letter.to == Addressees::Class) {
        throw Refusal(Status::NotFound, "There is no class of that code, or it has no children yet.");
    }
    for (const std::string& player : players) Deliver(database, player, letter, reward, now);
    return static_cast<int>(players.size());
}

// The reward must be listed in `rewards.json`, or the welcome throws the refusal of `RewardItem`.
void SendWelcome(Database& database, Content& content, const std::string& username, Instant now) {
    SendLetter(database, content,
               {.addressee = username,
                .title = "Welcome to Quillhaven!",
                .body = "Every question that you read and answer makes time pass in your haven: buildings rise, "
                        "trees grow and wells fill. Here is a little VUviro to start with. Press Claim Reward!",
                .reward = "Pouch of VUviro"},
               now);
}

// Settles every past fortnight that has points and is not yet marked, however many have gone by.
// In fortnight 40, with points in 38, 39 and 40 and 38 already settled, only 39 is paid out.
void MailPrizes(Database& database, Content& content, Instant now) {
    const int current = FortnightNumber(now);
    SQLite::Statement ended =
        database.Query("SELECT DISTINCT fortnight FROM points WHERE fortnight < ? AND fortnight NOT IN"
                       " (SELECT fortnight FROM settled_fortnights)",
                       current);
    // Gathered first, because the loop below adds rows to the very table that the query reads.
    std::vector<int> fortnights;
    while (ended.executeStep()) fortnights.push_back(ended.getColumn(0).getInt());
    for (const int fortnight : fortnights) {
        // The mark and the letters belong to one transaction, so a failure undoes both and the
        // next call tries again. The primary key rejects a second mark for the same fortnight.
        database.Run("INSERT INTO settled_fortnights VALUES (?)", fortnight);
        for (const BoardRow& row : LoadBoard(database, fortnight, Prizes.size())) {
            const auto place = static_cast<std::size_t>(row.position - 1);
            const Letter letter{.title = fmt::format("You came {} on the leaderboard!", Places.at(place)),
                                .body = fmt::format("Well read! You scored {} points in the last fortnight. "
                                                    "Here is your prize.",
                                                    row.score),
                                .reward = Prizes.at(place)};
            Deliver(database, row.playerId, letter, RewardItem(content, letter.reward), now);
        }
        for (const ClassRow& row : LoadClassBoard(database, fortnight, Prizes.size())) {
            // A class without points can still stand among the first four when few classes play,
            // and it wins nothing.
            if (row.score <= 0) continue;
            const auto place = static_cast<std::size_t>(row.position - 1);
            const Letter letter{.to = Addressees::Class,
                                .addressee = row.code,
                                .title = fmt::format("Your class came {} on the leaderboard!", Places.at(place)),
                                .body = fmt::format("{} read together and won a prize for every child.", row.nickname),
                                .reward = Prizes.at(place)};
            // The prize goes to the children who are in the class now, at the settling. A child
            // who also has a place on the players' board gets both letters.
            for (const std::string& player : PlayersOf(database, letter)) {
                Deliver(database, player, letter, RewardItem(content, letter.reward), now);
            }
        }
    }
}

// The aggregate gives one row even for a player without mail, and `coalesce` makes that 0, so the
// value is always there.
std::int64_t NewestLetter(Database& database, const std::string& playerId) {
    return database.Value<std::int64_t>("SELECT coalesce(max(id), 0) FROM mail WHERE player = ?", playerId).value();
}

} // namespace server
