// The mailbox: letters that grown-ups send, read and deleted by the child, and their rewards claimed once.

#include "engine/text/DateTime.h"
#include "server/services/Services.h"
#include "server/store/Mail.h"

namespace server {
namespace {

std::string IsoTime(std::int64_t seconds) {
    return FormatIso(DateTime(Instant(std::chrono::seconds(seconds))));
}

// The path carries the learner's id, while the mail table is searched by the account id. The path
// therefore only has to agree with the caller and never selects the letters.
void RequireOwnLearner(const Call& call) {
    call.RequireOwn(call.Param("learner"), std::to_string(call.player.learnerId));
}

// Columns are read by their place in the SELECT of ListLetters, from 0 for id to 9 for claimed. A
// change to the order there has to be made here as well.
Json DescribeLetter(SQLite::Statement& row) {
    Json letter{{"messageId", row.getColumn(0).getInt64()},
                {"isRead", row.getColumn(1).getInt() != 0},
                {"title", row.getColumn(2).getString()},
                {"from", row.getColumn(3).getString()},
                {"body", row.getColumn(4).getString()},
                {"image", ""},
                {"gameAudience", row.getColumn(5).getString()},
                {"sentAt", IsoTime(row.getColumn(6).getInt64())},
                {"reward", nullptr}};
    // A letter without a claimable id carries no reward, and its member stays null.
    if (!row.getColumn(7).isNull()) {
        // The time of the claim is also the mark of it: while that column is null, "claimed" is
        // false and "claimedAt" is empty.
        letter["reward"] = {{"rewardClaimableId", row.getColumn(7).getString()},
                            {"claimed", !row.getColumn(9).isNull()},
                            {"autoClaim", row.getColumn(8).getInt() != 0},
                            {"claimedAt", row.getColumn(9).isNull() ? "" : IsoTime(row.getColumn(9).getInt64())}};
    }
    return letter;
}

Response ListLetters(Call& call) {
    RequireOwnLearner(call);
    // Runs before the query, so that a letter it adds is already in this list.
    MailPrizes(call.database, call.content, call.now);
    // Letters for 'All' are listed under whichever game is asked for.
    SQLite::Statement rows = call.database.Query(
        "SELECT id, is_read, title, sender, body, game, sent, claimable, auto_claim, claimed FROM mail"
        " WHERE player = ? AND (game = ? OR game = 'All') ORDER BY id",
        call.player.id, call.Param("game"));
    Json letters = Json::array();
    while (rows.executeStep()) letters.push_back(DescribeLetter(rows));
    return letters;
}

/// 404 unless the letter is the caller's.
std::int64_t OwnLetter(Call& call) {
    RequireOwnLearner(call);
    const std::int64_t id = call.IntParam("id");
    // A letter of another player gets the same answer as one that does not exist, so the reply
    // does not tell which ids are in use.
    if (!call.database.Value<int>("SELECT 1 FROM mail WHERE id = ? AND player = ?", id, call.player.id)) {
        throw Refusal(Status::NotFound, "There is no such message.");
    }
    return id;
}

Response ReadLetter(Call& call) {
    const std::int64_t id = OwnLetter(call);
    // The id alone is enough here, as OwnLetter has tied it to the caller. Reading a letter twice
    // changes nothing and gives the same answer.
    call.database.Run("UPDATE mail SET is_read = 1 WHERE id = ?", id);
    return Json{{"messageId", id}, {"isRead", true}};
}

Response DeleteLetter(Call& call) {
    const std::int64_t id = OwnLetter(call);
    // The reward lives in the letter's row, where ClaimReward looks for it, so deleting the row
    // would lose it. Letters without a reward, or with a claimed one, pass.
    if (call.database.Value<int>("SELECT 1 FROM mail WHERE id = ? AND claimable IS NOT NULL AND claimed IS NULL", id)) {
        throw Refusal(Status::Conflict, "Claim the reward of this message before you delete it.");
    }
    call.database.Run("DELETE FROM mail WHERE id = ?", id);
    return Json{{"messageId", id}, {"deleted", true}};
}

/// Once only, whatever the client sends again.
Response ClaimReward(Call& call) {
    RequireOwnLearner(call);
    const Json body = call.Body();
    const std::string claimable = ReadText(body, "rewardClaimableId", 64);
    // Claimed letters are found too, so that a repeated claim is told of the conflict and not that
    // the reward is missing. The id of another player's reward finds nothing.
    SQLite::Statement row = call.database.Query(
        "SELECT id, reward, claimed FROM mail WHERE claimable = ? AND player = ?", claimable, call.player.id);
    if (!row.executeStep()) throw Refusal(Status::NotFound, "There is no such reward.");
    if (!row.getColumn(2).isNull()) throw Refusal(Status::Conflict, "This reward has been claimed already.");
    // Parsed before the claim is marked: if the stored text cannot be read, this throws and the
    // reward stays unclaimed.
    const Json reward = Json::parse(row.getColumn(1).getString());
    // The condition on claimed keeps the time of an earlier claim from being overwritten.
    call.database.Run("UPDATE mail SET claimed = ? WHERE id = ? AND claimed IS NULL", UnixSeconds(call.now),
                      row.getColumn(0).getInt64());
    // The reward is handed back as a list of one. Nothing is added to the player's wallet here.
    return Json::array({reward});
}

Response Send(Call& call) {
    const Json body = call.Body();
    const std::string audience = ReadText(body, "audience");
    // Sender, body and game have defaults when the request leaves them out; the title is read
    // without one. The letter claims itself only if the reward type is exactly "AutoClaim".
    Letter letter{.from = Has(body, "from") ? ReadText(body, "from") : "Quillhaven",
                  .title = ReadText(body, "title", 120),
                  .body = Has(body, "body") ? ReadText(body, "body", 4000) : "",
                  .game = Has(body, "gameAudience") ? ReadText(body, "gameAudience") : "Quillhaven",
                  .autoClaim = ReadOptionalText(body, "rewardType") == "AutoClaim"};
    if (audience == "Player") {
        letter.to = Addressees::Player;
        // Staff name a child by learner id, but the letter is addressed by username, so the
        // account is looked up first.
        const auto account = FindAccountOfLearner(call.database, ReadInt(body, "toLearnerId"));
        if (!account) throw Refusal(Status::NotFound, "There is no player of that id.");
        letter.addressee = account->username;
    } else if (audience == "Class") {
        letter.to = Addressees::Class;
        letter.addressee = ReadText(body, "toClassCode");
    } else if (audience == "All") {
        letter.to = Addressees::Everyone;
    } else {
        // An unknown audience must not get past here, or the letter would go out with no addressee
        // chosen.
        RefuseMember("audience");
    }
    // Without the flag, an entry id in the request is ignored and the letter has no reward.
    if (ReadFlag(body, "hasReward")) letter.reward = ReadText(body, "rewardQueueEntryId");
    return Json{{"sent", SendLetter(call.database, call.content, letter, call.now)}};
}

} // namespace

// The path of a claim has no letter id, because ClaimReward finds the letter by the claimable id
// in the body. Sending is for staff, the rest for players.
Routes MailboxRoutes() {
    return {
        {"GET", "realtime/mailboxes/{learner}/{game}", Access::Player, ListLetters},
        {"PATCH", "realtime/mailboxes/{learner}/messages/{id}/read", Access::Player, ReadLetter},
        {"DELETE", "realtime/mailboxes/{learner}/messages/{id}", Access::Player, DeleteLetter},
        {"POST", "realtime/mailboxes/send", Access::Staff, Send},
        {"PATCH", "api/rewards/claim/{learner}", Access::Player, ClaimReward},
    };
}

} // namespace server
