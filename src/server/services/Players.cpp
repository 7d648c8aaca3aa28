// The profile, the VUviro balance, settings and the audit trail.

#include "engine/text/DateTime.h"
#include "server/services/Services.h"
#include "server/store/Points.h"

namespace server {
namespace {

/// The newest are kept. The game records experiment tags and survey answers, so a reading stays within 100 kB.
constexpr int MaxAuditEvents = 100;
// Measured in bytes of the serialized JSON, not in characters. With the limit above, one player's
// stored details come to at most 100 * 1024 = 102,400 bytes.
constexpr std::size_t MaxAuditDetailsBytes = 1024;

// Both profile requests share this. The answer is worked out the same way for each, and
// countsAsVisit only decides whether the new day and the seen rename notice are written back.
Json DescribeProfile(Call& call, bool countsAsVisit) {
    const Account& player = call.player;
    const Learner learner = LoadLearner(call.database, player.learnerId);
    SQLite::Statement row = call.database.Query("SELECT * FROM players WHERE id = ?", player.id);
    row.executeStep();

    const int today = DayNumber(call.now);
    const int lastDay = row.getColumn("last_day");
    // A clock that has gone back to before last_day does not start a new day, so the streak is
    // kept.
    const bool isNewDay = today > lastDay;
    const int daysSoFar = row.getColumn("days_in_a_row");
    // With last_day 100 and 4 days so far, day 100 keeps 4, day 101 gives 5, and day 103 starts
    // again at 1.
    const int daysInARow = !isNewDay ? daysSoFar : today == lastDay + 1 ? daysSoFar + 1 : 1;
    const std::string parentEmail = row.getColumn("parent_email");
    const bool inClass = !player.classCode.empty();

    // "_id" is the account and "educationUserId" the learner, two different ids. The points are
    // those of the current standing, not a sum of all time.
    Json profile{
        {"_id", player.id},
        {"username", player.username},
        {"educationUserId", learner.id},
        {"grade", learner.grade},
        {"numOfShards", row.getColumn("shards").getInt()},
        {"numOfQuestions", learner.attempts},
        {"numOfCorrect", learner.correct},
        {"firstDailyLogin", isNewDay},
        {"daysInARow", daysInARow},
        {"tutorialStep", row.getColumn("tutorial_step").getInt()},
        {"tutorialVersion", row.getColumn("tutorial_version").getInt()},
        {"createdDate", FormatIso(DateTime::FromUnixSeconds(row.getColumn("created").getInt64()))},
        {"leaderboardPoints", LoadStanding(call.database, player.id, call.now).score},
        {"scenes", Json::array({{{"_id", player.sceneId}, {"sceneId", player.sceneId}}})},
        {"joinedWith",
         {{"type", inClass ? "Class code" : "Home"}, {"value", player.classCode}, {"admin", false}, {"rm", false}}},
        {"educationData", {{"startingReadingLevel", learner.Level()}, {"currentReadingLevel", learner.Level()}}},
        {"classesStatus", {{"archived", 0}, {"notArchived", inClass ? 1 : 0}}},
        {"parentInfo", parentEmail.empty() ? Json::array() : Json::array({{{"email", parentEmail}}})}};
    // Outside a class these two members are absent, not empty, and no class is looked up.
    if (inClass) {
        profile["classCode"] = player.classCode;
        profile["classNickname"] = LoadClass(call.database, player.classCode).nickname;
    }
    // An empty old name means there is no rename to report, and the member is left out.
    const std::string oldUsername = row.getColumn("old_username");
    if (!oldUsername.empty()) {
        // Read before the update below, so the first visit after a rename still gets isPopupSeen
        // false and the next one gets true.
        const bool told = row.getColumn("rename_told").getInt() != 0;
        profile["usernameChanged"] = {{"isUsernameChanged", true}, {"isPopupSeen", told}, {"oldUsername", oldUsername}};
        // Served once, the notice counts as seen: the game shows it from this answer.
        if (countsAsVisit && !told) call.database.Run("UPDATE players SET rename_told = 1 WHERE id = ?", player.id);
    }
    // Written after the answer is built: this visit reports firstDailyLogin true, and a second one
    // on the same day reports false. A peek skips this, so the visit that follows it still finds
    // the new day.
    if (countsAsVisit && isNewDay) {
        call.database.Run("UPDATE players SET last_day = ?, days_in_a_row = ? WHERE id = ?", today, daysInARow,
                          player.id);
    }
    return profile;
}

Response GetProfile(Call& call) {
    return DescribeProfile(call, true);
}

/// Checks a remembered token, ahead of the request that hands out the day's login reward.
Response PeekAtProfile(Call& call) {
    return DescribeProfile(call, false);
}

Response SetTutorialStep(Call& call) {
    const int step = ReadInt(call.Body(), "step", TutorialDone, LastTutorialStep);
    // Zero is refused by itself, whatever the range above lets through.
    if (step == 0) RefuseMember("step");
    call.database.Run("UPDATE players SET tutorial_step = ? WHERE id = ?", step, call.player.id);
    return Done();
}

// A new wallet has every counter at zero. ChangeWallet adds to these same members and saves them
// under the same key, so names must change in both places.
Json LoadWallet(Call& call) {
    return call.database.LoadDocument(call.player.id, "wallet",
                                      {{"numOfCoins", 0},
                                       {"totalCoins", 0},
                                       {"numOfCoinsPurchased", 0},
                                       {"numOfCoinsEarned", 0},
                                       {"numOfCoinsUsed", 0}});
}

Response GetWallet(Call& call) {
    return LoadWallet(call);
}

Response ChangeWallet(Call& call) {
    const Json body = call.Body();
    // The lowest change is -MaxInt, so that -change below still fits an int.
    const int change = ReadInt(body, "change", -MaxInt);
    const bool purchased = ReadFlag(body, "purchased");
    Json wallet = LoadWallet(call);
    // This alters only the copy in memory. When the balance would fall below zero, the refusal
    // leaves before SaveDocument and the stored wallet stays as it was.
    if (AddTo(wallet["numOfCoins"], change) < 0) throw Refusal(Status::BadRequest, "You don't have enough VUviro.");
    // Spending raises the used counter and leaves the total alone; "purchased" matters only for
    // coins coming in. From an empty wallet, 30 purchased and then 12 spent leave 18 coins, a
    // total of 30, 30 purchased and 12 used.
    if (change < 0) {
        AddTo(wallet["numOfCoinsUsed"], -change);
    } else {
        AddTo(wallet["totalCoins"], change);
        AddTo(wallet[purchased ? "numOfCoinsPurchased" : "numOfCoinsEarned"], change);
    }
    call.database.SaveDocument(call.player.id, "wallet", wallet);
    return wallet;
}

Response GetSettings(Call& call) {
    // Here the path names the account id, unlike the mailbox, which names the learner. The scope
    // in the longer route is not read, so both routes give the same settings.
    call.RequireOwn(call.Param("player"), call.player.id);
    return PlayerSettings(call.database, call.player.id);
}

Response RecordAuditEvent(Call& call) {
    const Json body = call.Body();
    const std::string& id = call.player.id;
    const std::string details = ReadObject(body, "details").dump();
    // Details that are too long are refused whole, since cut JSON could not be parsed again by
    // GetAuditEvents.
    if (details.size() > MaxAuditDetailsBytes) RefuseMember("details");
    call.database.Run("INSERT INTO audit_events (player, event, details) VALUES (?, ?, ?)", id, ReadText(body, "event"),
                      details);
    // SQLite takes OFFSET only after a LIMIT, and -1 means no limit. Skipping the newest 100
    // leaves the older ones to delete: after the 101st insert, that is one row. The count runs
    // over all kinds of event together, so a frequent one can push out a rare one.
    call.database.Run("DELETE FROM audit_events WHERE id IN"
                      " (SELECT id FROM audit_events WHERE player = ? ORDER BY id DESC LIMIT -1 OFFSET ?)",
                      id, MaxAuditEvents);
    return {Json{{"ok", true}}, 201};
}

Response GetAuditEvents(Call& call) {
    // Despite the plural, this is one event name, matched exactly. A name with no records gives an
    // empty list.
    const std::string event = call.Query("events");
    SQLite::Statement row = call.database.Query(
        "SELECT details FROM audit_events WHERE player = ? AND event = ? ORDER BY id", call.player.id, event);
    Json events = Json::array();
    while (row.executeStep()) {
        // Details are stored as text and parsed again, so the client receives an object and not a
        // quoted string.
        events.push_back({{"entityId", call.player.id},
                          {"entityType", "players"},
                          {"event", event},
                          {"details", Json::parse(row.getColumn(0).getString())}});
    }
    return events;
}

} // namespace

// The two profile routes differ in effect: "player" records the visit, "core/api/player" leaves
// the day and the rename notice untouched.
Routes PlayerRoutes() {
    return {
        {"GET", "player", Access::Player, GetProfile},
        {"GET", "core/api/player", Access::Player, PeekAtProfile},
        {"POST", "player/tutorialstep", Access::Player, SetTutorialStep},
        {"GET", "player/vuviro", Access::Player, GetWallet},
        {"POST", "player/vuviro", Access::Player, ChangeWallet},
        {"GET", "sw/player/settings/{player}", Access::Player, GetSettings},
        {"GET", "sw/player/settings/{player}/{scope}", Access::Player, GetSettings},
        {"POST", "audit-trail/players", Access::Player, RecordAuditEvent},
        {"GET", "audit-trail/players", Access::Player, GetAuditEvents},
    };
}

} // namespace server
