// Teams of up to ten children with one leader, open to all or by invitation, with statistics of their members.

#include "engine/text/DateTime.h"
#include "engine/text/Numbers.h"
#include "engine/text/Strings.h"
#include "server/services/Services.h"

namespace server {
namespace {

// RequireRoom and CheckedName spell out this limit and the name lengths below in their refusals,
// so a change here needs those texts changed too.
constexpr int MaxMembers = 10;
// Any other join type makes a newcomer wait for the leader, unless the player was invited.
constexpr int OpenJoin = 0;
constexpr std::size_t MinNameLength = 3;
constexpr std::size_t MaxNameLength = 20;
constexpr int ListedClans = 10;
constexpr int FoundClans = 20;
// The queries below also write these roles and statuses out as SQL literals, such as 'Active' and
// 'Leader'. A changed value must be changed there as well, and in the rows already stored.
constexpr const char* Leader = "Leader";
constexpr const char* Member = "Member";
// Only an Active row makes its player a member. Invited waits for the player to join, Requested
// waits for the leader to accept; neither takes up a place in the team.
constexpr const char* Active = "Active";
constexpr const char* Invited = "Invited";
constexpr const char* Requested = "Requested";

/// Words that a school would not want on a team's name. Those of the first list are refused anywhere in the name,
/// those of the second only as a word of their own, since they hide inside harmless words ("class", "shell").
constexpr std::array BarredAnywhere{"fuck", "shit",   "bitch",  "bastard", "slut",  "whore", "penis",  "vagina",
                                    "nazi", "hitler", "murder", "stupid",  "idiot", "moron", "racist", "porn"};
// Entries must be lower case and letters only, because IsBarred compares them with words reduced
// to that form. The match is with the whole word, which is why "suck" and "sucks" both stand here.
constexpr std::array BarredWords{"ass",  "arse",  "butt",  "poop",  "pee",  "fart", "crap",   "damn", "hell",
                                 "suck", "sucks", "loser", "dumb",  "hate", "kill", "killer", "dead", "blood",
                                 "gun",  "guns",  "drug",  "drugs", "beer", "sex",  "sexy",   "nude", "naked",
                                 "boob", "boobs", "dick",  "cock",  "piss", "kkk"};

/// Lower case, with the digits that stand in for letters read as those letters.
std::string Plain(std::string_view text) {
    std::string plain;
    for (const char c : ToLower(text)) {
        // The two strings are paired by position and must stay equally long: '0' is read as 'o',
        // '1' as 'i', '3' as 'e'. "Id10t" thus becomes "idiot".
        static constexpr std::string_view digits = "01345@$";
        static constexpr std::string_view letters = "oieasas";
        const auto found = digits.find(c);
        plain += found == std::string_view::npos ? c : letters[found];
    }
    return plain;
}

// Tests the name twice: first with all its letters run together, then word by word.
bool IsBarred(std::string_view name) {
    const std::string plain = Plain(name);
    // Spaces, hyphens and apostrophes drop out here, so a word from the first list is found even
    // when it is split up: "mo-ron" is read as "moron".
    std::string joined;
    for (const char c : plain) {
        if (std::isalpha(static_cast<unsigned char>(c))) joined += c;
    }
    if (std::ranges::any_of(BarredAnywhere, [&](const char* word) { return Contains(joined, word); })) return true;
    // Words part at spaces only, and other marks within a word are dropped, so "de-ad" is compared
    // as "dead". "Deadline" passes, since the whole word has to match.
    for (const std::string& word : SplitNonEmpty(plain, ' ')) {
        std::string letters;
        for (const char c : word) {
            if (std::isalpha(static_cast<unsigned char>(c))) letters += c;
        }
        if (std::ranges::count(BarredWords, letters) > 0) return true;
    }
    return false;
}

/// Refuses a name that is too short or long, has anything but letters, digits, spaces, hyphens and apostrophes, or a
/// word from the lists above.
std::string CheckedName(std::string name) {
    while (!name.empty() && name.back() == ' ') name.pop_back();
    // A name of nothing but spaces is already empty here; erasing up to npos then leaves it empty,
    // and the length test refuses it.
    name.erase(0, name.find_first_not_of(' '));
    // The length is measured after the trimming, so spaces around a name neither help it reach the
    // minimum nor push it over the maximum.
    if (name.size() < MinNameLength || name.size() > MaxNameLength) {
        throw Refusal(Status::BadRequest, "A team's name needs 3 to 20 letters.");
    }
    const auto allowed = [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == ' ' || c == '-' || c == '\'';
    };
    // The second test asks for at least one letter, so "123" is refused although each of its
    // characters is allowed.
    if (!std::ranges::all_of(name, allowed) || !std::ranges::any_of(name, [](char c) { return std::isalpha(c); })) {
        throw Refusal(Status::BadRequest, "A team's name may have only letters, digits, spaces, - and '.");
    }
    // Spaces at the ends are gone by now, so this concerns only those between words.
    if (name.find("  ") != std::string::npos) {
        throw Refusal(Status::BadRequest, "A team's name may have only one space between its words.");
    }
    if (IsBarred(name)) throw Refusal(Status::BadRequest, "Please choose a kinder name for your team.");
    return name;
}

// One row of clan_members. getColumns fills the fields by position, so their order must match the
// column lists in FindMembership and DescribeMemberships: id, clan, player, role, status.
struct Membership {
    std::int64_t id = 0;
    std::int64_t clan = 0;
    std::string player;
    std::string role;
    std::string status;
};

// The first row that fits the condition, or nothing. The condition becomes part of the SQL text,
// so it must be fixed text from this code; values from a request belong in the arguments, which
// are bound to its question marks.
std::optional<Membership> FindMembership(Database& database, const char* where, const auto&... arguments) {
    SQLite::Statement row = database.Query(
        fmt::format("SELECT id, clan, player, role, status FROM clan_members WHERE {}", where).c_str(), arguments...);
    if (!row.executeStep()) return std::nullopt;
    return row.getColumns<Membership, 5>();
}

// A player has at most one Active row, and the handlers keep it so: they check for a team before
// adding a member, and MakeMember and CreateClan delete the player's other rows. Without that rule
// this would pick one team arbitrarily.
std::optional<Membership> ActiveMembership(Database& database, const std::string& playerId) {
    return FindMembership(database, "player = ? AND status = 'Active'", playerId);
}

// A count gives a row even when nothing matches, so value() holds and an unknown team counts 0.
int CountMembers(Database& database, std::int64_t clan) {
    return database.Value<int>("SELECT count(*) FROM clan_members WHERE clan = ? AND status = 'Active'", clan).value();
}

/// The member named leader; should that account be gone, the longest member leads.
std::optional<Membership> LeaderOf(Database& database, std::int64_t clan) {
    // The comparison yields 1 or 0, so descending order puts the named leader first and the lowest
    // id breaks ties. With members 4 and 7, where 7 has the role Leader, 7 is found; once 7 is
    // gone, 4 is. A team without Active members gives nothing.
    return FindMembership(database, "clan = ? AND status = 'Active' ORDER BY role = 'Leader' DESC, id LIMIT 1", clan);
}

// Asks LeaderOf instead of reading the player's role, so that a member who leads only because the
// named leader is gone has the same rights.
bool Leads(Database& database, const std::string& playerId, std::int64_t clan) {
    const auto leader = LeaderOf(database, clan);
    return leader && leader->player == playerId;
}

/// A member is named by the id of the membership, never by the player's own id.
Json DescribePlayer(Database& database, std::int64_t membership, const std::string& playerId) {
    SQLite::Statement row = database.Query("SELECT username, shards FROM players WHERE id = ?", playerId);
    // With the account gone, even the membership's id is withheld and the answer is blank, but it
    // keeps the same members.
    if (!row.executeStep()) return {{"_id", ""}, {"username", ""}, {"numOfShards", 0}};
    return {{"_id", std::to_string(membership)},
            {"username", row.getColumn(0).getString()},
            {"numOfShards", row.getColumn(1).getInt()}};
}

// The figures are worked out afresh from the present members' own records. Someone who joins
// brings all earlier battles and answers along, and someone who leaves takes them away again.
Json DescribeStats(Database& database, std::int64_t clan) {
    // This subquery holds one question mark, so each statement built around it binds the team's id
    // once.
    constexpr const char* members = "SELECT player FROM clan_members WHERE clan = ? AND status = 'Active'";
    Json stats{{"memberCount", CountMembers(database, clan)}};
    // Order by id matters, since the streaks below depend on the sequence of battles. A record
    // without a victory entry counts as a loss.
    SQLite::Statement battles = database.Query(
        fmt::format("SELECT coalesce(json_extract(record, '$.attackerVictory'), 0) FROM attacks WHERE attacker IN ({})"
                    " ORDER BY id",
                    members)
            .c_str(),
        clan);
    int attacks = 0;
    int wins = 0;
    int streak = 0;
    int bestStreak = 0;
    // The battles of all members form one sequence, so one member's loss ends a streak that
    // another began. Win, win, loss, win gives 4 attacks, 3 wins, a streak of 1 and a best streak
    // of 2.
    while (battles.executeStep()) {
        ++attacks;
        const bool won = battles.getColumn(0).getInt() != 0;
        wins += won ? 1 : 0;
        streak = won ? streak + 1 : 0;
        bestStreak = std::max(bestStreak, streak);
    }
    stats.update({{"attacks", attacks}, {"wins", wins}, {"winStreak", streak}, {"highWinStreak", bestStreak}});
    // Players without a learner drop out of these totals, while the LEFT JOIN keeps those who have
    // no 'qStreak' entry. The numbers passed to total() below are the positions of the columns in
    // this list.
    SQLite::Statement totals = database.Query(
        fmt::format("SELECT coalesce(sum(p.shards), 0), coalesce(max(p.shards), 0), coalesce(sum(l.attempts), 0),"
                    " coalesce(sum(l.correct), 0), coalesce(max(l.streak), 0), coalesce(max(json_extract(b.json,"
                    " '$.high')), 0) FROM players p JOIN learners l ON l.id = p.learner LEFT JOIN base_members b ON"
                    " b.player = p.id AND b.name = 'qStreak' WHERE p.id IN ({})",
                    members)
            .c_str(),
        clan);
    // Sums without GROUP BY always yield exactly one row, and coalesce turns the nulls of an empty
    // team into 0, so the result of the step needs no check.
    totals.executeStep();
    // The sums are read as 64-bit numbers and capped at MaxInt before the cast, so a huge total
    // stays at the cap instead of wrapping round.
    const auto total = [&](int column) {
        return static_cast<int>(std::min<std::int64_t>(totals.getColumn(column).getInt64(), MaxInt));
    };
    // The highest question streak is the larger of the stored best and the present one, so it can
    // never be shown below the current streak: a present 7 with a stored 5 gives 7.
    stats.update({{"shards", total(0)},
                  {"highShards", total(1)},
                  {"questions", total(2)},
                  {"questionsCorrect", total(3)},
                  {"questionStreak", total(4)},
                  {"highQuestionStreak", std::max(total(4), total(5))}});
    return stats;
}

// Refuses when the team does not exist, so callers that hold only an id need no check of their
// own. The creation time is stored in Unix seconds and sent as ISO text.
Json DescribeClan(Database& database, std::int64_t clan) {
    SQLite::Statement row = database.Query("SELECT name, join_type, created FROM clans WHERE id = ?", clan);
    if (!row.executeStep()) throw Refusal(Status::NotFound, "There is no such team.");
    // Sent as it is and also turned into the status that a player who joins uninvited will get:
    // Active for an open team, Requested otherwise, in step with JoinClan.
    const int joinType = row.getColumn(1).getInt();
    const auto leader = LeaderOf(database, clan);
    return {{"_id", std::to_string(clan)},
            {"name", row.getColumn(0).getString()},
            {"description", ""},
            {"leader", leader ? DescribePlayer(database, leader->id, leader->player) : Json::object()},
            {"createdDate", FormatIso(DateTime(Instant(std::chrono::seconds(row.getColumn(2).getInt64()))))},
            {"stats", DescribeStats(database, clan)},
            {"joinType", joinType},
            {"defaultJoinStatus", joinType == OpenJoin ? Active : Requested}};
}

// The entry and the player within it carry the same id, that of the membership. The game hands it
// back as "ClanRequestId" to accept or remove a request, and as "playerId" to change the leader.
Json DescribeMembership(Database& database, const Membership& membership) {
    return {{"_id", std::to_string(membership.id)},
            {"player", DescribePlayer(database, membership.id, membership.player)},
            {"clan", DescribeClan(database, membership.clan)},
            {"role", membership.role},
            {"status", membership.status}};
}

// The condition must use the aliases m and p, and may carry an ORDER BY over both tables. The join
// leaves out memberships whose player's account no longer exists.
Json DescribeMemberships(Database& database, const char* where, const auto&... arguments) {
    SQLite::Statement rows = database.Query(
        fmt::format("SELECT m.id, m.clan, m.player, m.role, m.status FROM clan_members m JOIN players p ON p.id ="
                    " m.player WHERE {}",
                    where)
            .c_str(),
        arguments...);
    Json list = Json::array();
    while (rows.executeStep()) list.push_back(DescribeMembership(database, rows.getColumns<Membership, 5>()));
    // The list goes by this name for members too, since ListMembers answers through here as well.
    return {{"clanRequests", list}};
}

// The statement must come with its values bound and not yet stepped, and have the team's id as its
// first column. No rows give an empty list, not a refusal.
Json DescribeClans(Database& database, SQLite::Statement& rows) {
    Json clans = Json::array();
    while (rows.executeStep()) clans.push_back(DescribeClan(database, rows.getColumn(0).getInt64()));
    return {{"clans", clans}};
}

// Ids are sent and received as text. This reads the ids of memberships as well as those of teams,
// and the name passed in is the one a refusal mentions.
std::int64_t ClanIdIn(const Json& body, const char* name) {
    const auto id = ParseInt64(ReadText(body, name, 20));
    // RefuseMember has to throw, because the next line reads the id without another check.
    if (!id) RefuseMember(name);
    return *id;
}

// Invite, Leave and DeleteClan start from this, so they work on the caller's own team and never on
// an id taken from the request.
Membership OwnMembership(Call& call) {
    auto membership = ActiveMembership(call.database, call.player.id);
    if (!membership) throw Refusal(Status::NotFound, "You are not in a team.");
    return std::move(*membership);
}

// Open requests and invitations do not count as being in a team, so a player may have several at
// once.
void RequireNoTeam(Call& call) {
    if (ActiveMembership(call.database, call.player.id)) {
        throw Refusal(Status::Conflict, "You are in a team already. Leave it first.");
    }
}

// To be asked before a member is added: with 9 members the tenth may still come, with 10 the next
// is refused.
void RequireRoom(Database& database, std::int64_t clan) {
    if (CountMembers(database, clan) >= MaxMembers) {
        throw Refusal(Status::Conflict, "The team is at maximum size! The maximum team size is 10.");
    }
}

/// Joining one team ends the player's other requests and invitations.
void MakeMember(Database& database, const Membership& membership) {
    // The room is checked first, so a full team refuses before the player's other requests and
    // invitations are deleted.
    RequireRoom(database, membership.clan);
    // This removes the player's rows whatever their status, an Active one in another team
    // included. Callers must therefore have made sure that the player has no team.
    database.Run("DELETE FROM clan_members WHERE player = ? AND id != ?", membership.player, membership.id);
    // Only the stored row changes; the caller's Membership keeps its old status, which is why
    // callers set it to Active themselves before describing it.
    database.Run("UPDATE clan_members SET status = 'Active' WHERE id = ?", membership.id);
}

// Having no team is an ordinary state here and answers with an empty object, not with a refusal.
Response GetOwnClan(Call& call) {
    const auto membership = ActiveMembership(call.database, call.player.id);
    return membership ? DescribeClan(call.database, membership->clan) : Json::object();
}

Response CreateClan(Call& call) {
    const Json body = call.Body();
    const std::string name = CheckedName(ReadText(body, "name", 64));
    const int joinType = ReadInt(body, "joinType", 0, 1);
    RequireNoTeam(call);
    // Compared after CheckedName has trimmed the name, so spaces around it do not make it a new
    // one.
    if (call.database.Value<int>("SELECT 1 FROM clans WHERE name = ?", name)) {
        throw Refusal(Status::Conflict, "There is a team of that name already.");
    }
    call.database.Run("INSERT INTO clans (name, join_type, created) VALUES (?, ?, ?)", name, joinType,
                      UnixSeconds(call.now));
    // Must be read before the next INSERT: the one into clan_members would replace this id with
    // its own.
    const std::int64_t clan = call.database.Value<std::int64_t>("SELECT last_insert_rowid()").value();
    // RequireNoTeam has ruled out an Active row, so what goes here are requests and invitations to
    // other teams.
    call.database.Run("DELETE FROM clan_members WHERE player = ?", call.player.id);
    call.database.Run("INSERT INTO clan_members (clan, player, role, status) VALUES (?, ?, ?, ?)", clan, call.player.id,
                      Leader, Active);
    return DescribeClan(call.database, clan);
}

/// An open team, or an invitation, makes a member; otherwise the request waits for the leader.
Response JoinClan(Call& call) {
    const std::int64_t clan = ClanIdIn(call.Body(), "clanId");
    RequireNoTeam(call);
    const auto joinType = call.database.Value<int>("SELECT join_type FROM clans WHERE id = ?", clan);
    if (!joinType) throw Refusal(Status::NotFound, "There is no such team.");
    // An earlier request or invitation to this team is taken up again, so asking twice adds no
    // second row.
    auto membership = FindMembership(call.database, "clan = ? AND player = ?", clan, call.player.id);
    if (!membership) {
        // Even for an open team the row starts as Requested; MakeMember then raises it to Active,
        // so the limit on members is checked in one place for both ways in.
        call.database.Run("INSERT INTO clan_members (clan, player, role, status) VALUES (?, ?, ?, ?)", clan,
                          call.player.id, Member, Requested);
        membership = FindMembership(call.database, "clan = ? AND player = ?", clan, call.player.id);
    }
    if (*joinType == OpenJoin || membership->status == Invited) {
        MakeMember(call.database, *membership);
        membership->status = Active;
    }
    return DescribeMembership(call.database, *membership);
}

/// The player withdraws a request or refuses an invitation, or the leader refuses a request.
Response RemoveRequest(Call& call) {
    const std::int64_t id = ClanIdIn(call.Body(), "ClanRequestId");
    // Active rows are left out, so nobody can be removed from a team this way; that is for Leave,
    // with its rule about leaders. Invitations are included, so the leader can also take one back.
    const auto membership = FindMembership(call.database, "id = ? AND status != 'Active'", id);
    if (!membership ||
        (membership->player != call.player.id && !Leads(call.database, call.player.id, membership->clan))) {
        throw Refusal(Status::NotFound, "There is no such request.");
    }
    call.database.Run("DELETE FROM clan_members WHERE id = ?", id);
    return Json{{"removed", std::to_string(id)}};
}

Response AcceptRequest(Call& call) {
    const std::int64_t id = ClanIdIn(call.Body(), "ClanRequestId");
    // Only a request can be accepted by the leader. An invitation is for the invited player to
    // take up, through JoinClan.
    auto membership = FindMembership(call.database, "id = ? AND status = 'Requested'", id);
    if (!membership || !Leads(call.database, call.player.id, membership->clan)) {
        throw Refusal(Status::NotFound, "There is no such request.");
    }
    // Needed before MakeMember, which would otherwise delete the player's membership in the other
    // team.
    if (ActiveMembership(call.database, membership->player)) {
        throw Refusal(Status::Conflict, "That player is in another team now.");
    }
    MakeMember(call.database, *membership);
    membership->status = Active;
    return DescribeMembership(call.database, *membership);
}

Response Invite(Call& call) {
    const std::string username = ReadText(call.Body(), "username", 64);
    const Membership own = OwnMembership(call);
    // An invitation takes no place itself, so more can be open than there are places left.
    // MakeMember checks again when one is taken up.
    RequireRoom(call.database, own.clan);
    const int joinType = call.database.Value<int>("SELECT join_type FROM clans WHERE id = ?", own.clan).value();
    // In an open team any member may invite, since anyone could join it anyway.
    if (joinType != OpenJoin && !Leads(call.database, call.player.id, own.clan)) {
        throw Refusal(Status::Forbidden, "Only the Leader can invite to this Team!");
    }
    const auto other = FindAccountByName(call.database, username);
    if (!other) throw Refusal(Status::NotFound, "There is no player with that username.");
    if (other->id == call.player.id) throw Refusal(Status::BadRequest, "You are in this team already.");
    if (ActiveMembership(call.database, other->id))
        throw Refusal(Status::Conflict, "That player is in a team already.");
    // If the insert meets a row that is already there, that row becomes Invited, so inviting a
    // player who has asked to join lets them in at their next JoinClan. The check above keeps an
    // Active member from being set back to Invited.
    call.database.Run("INSERT INTO clan_members (clan, player, role, status) VALUES (?, ?, ?, ?)"
                      " ON CONFLICT DO UPDATE SET status = excluded.status",
                      own.clan, other->id, Member, Invited);
    // Read again because the upsert does not hand back the row's id; the row was just written, so
    // it is there to be found.
    return DescribeMembership(call.database,
                              *FindMembership(call.database, "clan = ? AND player = ?", own.clan, other->id));
}

/// Only the leader hands the lead to another member, and then is a member.
Response ChangeRole(Call& call) {
    const Json body = call.Body();
    const std::int64_t clan = ClanIdIn(body, "clanId");
    const std::int64_t member = ClanIdIn(body, "playerId");
    // Leader is the only role that can be given. The former leader becomes a member as a
    // consequence, not by a request of its own.
    if (ReadText(body, "newRole") != Leader) RefuseMember("newRole");
    const auto leader = LeaderOf(call.database, clan);
    if (!leader || leader->player != call.player.id) throw Refusal(Status::Forbidden, "Only the Leader can do that.");
    // The id must belong to an Active member of this same team; someone who has only asked to
    // join, or who is in another team, cannot be given the lead.
    const auto other = FindMembership(call.database, "id = ? AND clan = ? AND status = 'Active'", member, clan);
    if (!other || other->id == leader->id) throw Refusal(Status::NotFound, "There is no such member.");
    // Both rows were looked up beforehand, so the change of this one cannot affect which is raised
    // next. Leaving this step out would leave two rows named Leader, of which LeaderOf picks the
    // lower id.
    call.database.Run("UPDATE clan_members SET role = ? WHERE id = ?", Member, leader->id);
    call.database.Run("UPDATE clan_members SET role = ? WHERE id = ?", Leader, other->id);
    return Json{{"leader", std::to_string(other->id)}};
}

/// A leader alone takes the team with them.
Response Leave(Call& call) {
    const Membership own = OwnMembership(call);
    // Requests and invitations are not counted, so a leader with only those waiting is still
    // alone.
    const bool alone = CountMembers(call.database, own.clan) == 1;
    if (!alone && Leads(call.database, call.player.id, own.clan)) {
        throw Refusal(Status::Conflict, "You can't leave a Team as the Leader! Make another member Leader first!");
    }
    // The same flag chooses the statement and its id, and the two must stay paired: the team's id
    // for clans, the membership's id for clan_members.
    call.database.Run(alone ? "DELETE FROM clans WHERE id = ?" : "DELETE FROM clan_members WHERE id = ?",
                      alone ? own.clan : own.id);
    return Json{{"left", std::to_string(own.clan)}};
}

Response DeleteClan(Call& call) {
    const Membership own = OwnMembership(call);
    if (!Leads(call.database, call.player.id, own.clan))
        throw Refusal(Status::Forbidden, "Only the Leader can do that.");
    // The leader is an Active member, so a count of 1 means that nobody else is left in the team.
    if (CountMembers(call.database, own.clan) > 1) {
        throw Refusal(Status::Conflict, "A team with other members cannot be deleted.");
    }
    call.database.Run("DELETE FROM clans WHERE id = ?", own.clan);
    return Json{{"deleted", std::to_string(own.clan)}};
}

Response ListRandomClans(Call& call) {
    // Full teams are left out by counting Active members only, as RequireRoom does. Teams that
    // need the leader's consent are listed too.
    SQLite::Statement rows = call.database.Query(
        "SELECT c.id FROM clans c WHERE (SELECT count(*) FROM clan_members m WHERE m.clan = c.id AND m.status ="
        " 'Active') < ? ORDER BY random() LIMIT ?",
        MaxMembers, ListedClans);
    return DescribeClans(call.database, rows);
}

Response SearchClans(Call& call) {
    const std::string text = call.Param("name");
    if (text.size() > 64) throw Refusal(Status::BadRequest, "Please search for a shorter name.");
    std::string pattern = "%";
    // In LIKE, % and _ are wildcards, so they and the escape character itself get a backslash and
    // match literally. Searching for "a_b" gives the pattern "%a\_b%", which does not find "axb".
    for (const char c : text) {
        if (c == '%' || c == '_' || c == '\\') pattern += '\\';
        pattern += c;
    }
    SQLite::Statement rows = call.database.Query(
        "SELECT id FROM clans WHERE name LIKE ? ESCAPE '\\' ORDER BY name LIMIT ?", pattern + '%', FoundClans);
    return DescribeClans(call.database, rows);
}

/// A leader sees the requests to join the team; a child without a team their own requests and invitations.
Response ListRequests(Call& call) {
    const auto own = ActiveMembership(call.database, call.player.id);
    if (!own)
        return DescribeMemberships(call.database, "m.player = ? AND m.status != 'Active' ORDER BY m.id",
                                   call.player.id);
    // A member who does not lead gets an empty list and no refusal, so the game can ask without
    // knowing who leads.
    if (!Leads(call.database, call.player.id, own->clan)) return Json{{"clanRequests", Json::array()}};
    return DescribeMemberships(call.database, "m.clan = ? AND m.status = 'Requested' ORDER BY m.id", own->clan);
}

Response ListMembers(Call& call) {
    const auto clan = ParseInt64(call.Param("id"));
    // Checked first so that an unknown team is refused and not answered with an empty list.
    if (!clan || !call.database.Value<int>("SELECT 1 FROM clans WHERE id = ?", *clan)) {
        throw Refusal(Status::NotFound, "There is no such team.");
    }
    // The named leader comes first, then the others by shards from the highest, with the username
    // settling ties.
    return DescribeMemberships(call.database,
                               "m.clan = ? AND m.status = 'Active' ORDER BY m.role = 'Leader' DESC, p.shards DESC,"
                               " p.username",
                               *clan);
}

} // namespace

Routes ClanRoutes() {
    return {
        {"GET", "clan", Access::Player, GetOwnClan},
        {"DELETE", "clan", Access::Player, DeleteClan},
        {"POST", "clan/create", Access::Player, CreateClan},
        {"POST", "clan/join", Access::Player, JoinClan},
        {"PUT", "clan/join", Access::Player, AcceptRequest},
        {"DELETE", "clan/join", Access::Player, RemoveRequest},
        {"POST", "clan/invite", Access::Player, Invite},
        {"POST", "clan/changerole", Access::Player, ChangeRole},
        {"GET", "clan/leave", Access::Player, Leave},
        {"GET", "clan/random", Access::Player, ListRandomClans},
        {"GET", "clan/search/{name}", Access::Player, SearchClans},
        {"GET", "clan/requests", Access::Player, ListRequests},
        {"GET", "clan/members/{id}", Access::Player, ListMembers},
    };
}

} // namespace server
