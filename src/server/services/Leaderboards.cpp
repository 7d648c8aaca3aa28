// The boards of the fortnight, of children and of classes, and the older board of shards of all time.

#include "engine/text/Numbers.h"
#include "engine/text/Strings.h"
#include "server/services/Services.h"
#include "server/store/Mail.h"
#include "server/store/Points.h"

namespace server {
namespace {

// A larger "top" is lowered to this and not refused.
constexpr int MaxTop = 100;
// Caps the rows of one answer. GetShardChunk also derives its highest chunk number from this, so
// the two limits move together.
constexpr int MaxChunkRows = 50;

// An absent or empty parameter counts as min. Text that is no number, or a number below min, is
// refused, while one above max is lowered to it: with a range of 0 to 100, "500" gives 100 and
// "-1" is refused.
int QueryNumber(const Call& call, const char* name, int min, int max) {
    const std::string text = call.Query(name);
    if (text.empty()) return min;
    const auto number = ParseInt(text);
    if (!number || *number < min) RefuseMember(name);
    return std::min(*number, max);
}

/// A board names no one else's ids, and is the caller's own when it names one.
void RequireOwnBoard(Call& call) {
    const std::string given = call.Query("playerId");
    // The id in the query is the learner's id, not the account id that the tables are searched by.
    // It is only checked and never chooses whose board is shown.
    if (!given.empty()) call.RequireOwn(given, std::to_string(call.player.learnerId));
    // The two boards and the period all pass through here, so this runs before any of them is
    // worked out.
    MailPrizes(call.database, call.content, call.now);
}

// A friendship is one row, whichever side asked for it, so the CASE picks the side that is not the
// player. The same id is bound three times, once for each question mark. Requests not yet accepted
// are left out.
std::set<std::string> FriendsOf(Database& database, const std::string& playerId) {
    SQLite::Statement rows =
        database.Query("SELECT CASE WHEN sender = ? THEN addressee ELSE sender END FROM friendships"
                       " WHERE accepted AND (sender = ? OR addressee = ?)",
                       playerId, playerId, playerId);
    std::set<std::string> friends;
    while (rows.executeStep()) friends.insert(rows.getColumn(0).getString());
    return friends;
}

/// The caller's own record first, then the best of the fortnight without it.
Response GetStudentBoard(Call& call) {
    RequireOwnBoard(call);
    const int top = QueryNumber(call, "top", 0, MaxTop);
    // Looked up apart from the board, so the caller gets a record even when no row of the best is
    // theirs.
    const Standing own = LoadStanding(call.database, call.player.id, call.now);
    Json board = Json::array({{{"playerId", call.player.learnerId},
                               {"playerName", call.player.username},
                               {"position", own.position},
                               {"score", own.score},
                               {"isFriend", false},
                               {"isClassmate", false}}});
    if (top == 0) return board;
    // Read once ahead of the loop, so that each row costs a lookup in the set and not a query of
    // its own.
    const std::set<std::string> friends = FriendsOf(call.database, call.player.id);
    for (const BoardRow& row : LoadBoard(call.database, FortnightNumber(call.now), top)) {
        // The caller already stands first. If ten rows come back with the caller among them, the
        // answer has ten records; without the caller it has eleven.
        if (row.playerId == call.player.id) continue;
        // Other players get the id 0. The test for an empty class code matters: without it, two
        // children who are in no class would count as classmates.
        board.push_back(
            {{"playerId", 0},
             {"playerName", row.username},
             {"position", row.position},
             {"score", row.score},
             {"isFriend", friends.contains(row.playerId)},
             {"isClassmate", !row.classCode.empty() && ToLower(row.classCode) == ToLower(call.player.classCode)}});
    }
    return board;
}

/// Other classes are shown by their nicknames only: a code would let a child join them.
Response GetClassBoard(Call& call) {
    RequireOwnBoard(call);
    const std::string asked = call.Query("classCode");
    // The code is only checked, without regard to case. Giving it does not narrow the board.
    if (!asked.empty() && ToLower(asked) != ToLower(call.player.classCode)) {
        throw Refusal(Status::Forbidden, "You can only ask for your own class.");
    }
    const int top = QueryNumber(call, "top", 0, MaxTop);
    Json board = Json::array();
    int shown = 0;
    // All classes are asked for, not just the best, because the caller's own may stand far below
    // them.
    for (const ClassRow& row : LoadClassBoard(call.database, FortnightNumber(call.now), MaxInt)) {
        const bool own = ToLower(row.code) == ToLower(call.player.classCode);
        // Passes over the row without ending the loop, since the caller's class may still follow.
        // Only other classes count towards top: with top 2 and the own class fifth, places 1, 2
        // and 5 are shown; with the own class first, places 1, 2 and 3.
        if (!own && shown >= top) continue;
        shown += own ? 0 : 1;
        board.push_back({{"classCode", own ? row.code : ""},
                         {"nickname", row.nickname},
                         {"position", row.position},
                         {"score", row.score},
                         {"isRequester", own}});
    }
    return board;
}

Response GetPeriod(Call& call) {
    RequireOwnBoard(call);
    const auto [first, last] = FortnightDays(FortnightNumber(call.now));
    const auto date = [](std::chrono::local_days day) {
        // The count of days is carried over as it is, so no time zone can move the date.
        const std::chrono::year_month_day civil(std::chrono::sys_days(day.time_since_epoch()));
        return fmt::format("{:04}-{:02}-{:02}", static_cast<int>(civil.year()), static_cast<unsigned>(civil.month()),
                           static_cast<unsigned>(civil.day()));
    };
    // Both days belong to the period, hence the last second of the last one. The key is the first
    // day, which stays the same for the whole fortnight.
    return Json{{"key", date(first)}, {"startDate", date(first) + "T00:00:00"}, {"endDate", date(last) + "T23:59:59"}};
}

Response GetShardChunk(Call& call) {
    // A size out of range is moved into it: 0 gives one row, 500 gives 50.
    const int size = std::clamp(call.IntParam("size"), 1, MaxChunkRows);
    const int chunk = call.IntParam("chunk");
    // Keeps chunk * size within an int, as size is at most MaxChunkRows. Chunks count from zero:
    // chunk 2 of size 20 skips 40 rows.
    if (chunk < 0 || chunk > MaxInt / MaxChunkRows) RefuseMember("chunk");
    // The username settles ties, so that players with equal shards keep one order from chunk to
    // chunk.
    SQLite::Statement rows = call.database.Query(
        "SELECT username, shards FROM players ORDER BY shards DESC, username LIMIT ? OFFSET ?", size, chunk * size);
    return ShardRows(rows);
}

/// The children of the caller's class, best first. An empty code has none.
Response GetClassShards(Call& call) {
    // This handler also serves routes without a code in the path.
    const std::string code = call.params.contains("code") ? call.Param("code") : "";
    // Must come before the comparison: a caller in no class has an empty code too, which would
    // match and list the players without a class.
    if (code.empty()) return Json{{"rows", Json::array()}, {"numOfRows", 0}};
    if (ToLower(code) != ToLower(call.player.classCode)) {
        throw Refusal(Status::Forbidden, "You can only see the children of your own class.");
    }
    // NOCASE goes with the ToLower check above: a code typed in another case passes that check and
    // must still find its rows.
    SQLite::Statement rows = call.database.Query(
        "SELECT username, shards FROM players WHERE class = ? COLLATE NOCASE ORDER BY shards DESC, username", code);
    return ShardRows(rows);
}

} // namespace

// A path such as leaderboard/class/ab fits both the class route and the pattern of chunk and size;
// the class route is listed first.
Routes LeaderboardRoutes() {
    return {
        {"GET", "realtime/leaderboards/quillhaven", Access::Player, GetStudentBoard},
        {"GET", "realtime/leaderboards/quillhaven/class-level", Access::Player, GetClassBoard},
        {"GET", "realtime/leaderboards/quillhaven/player-level/current", Access::Player, GetPeriod},
        {"GET", "leaderboard/class", Access::Player, GetClassShards},
        {"GET", "leaderboard/class/{code}", Access::Player, GetClassShards},
        {"GET", "leaderboard/{chunk}/{size}", Access::Player, GetShardChunk},
        // The list of classmates of the friends page.
        {"GET", "friend/class", Access::Player, GetClassShards},
        {"GET", "friend/class/{code}", Access::Player, GetClassShards},
    };
}

} // namespace server
