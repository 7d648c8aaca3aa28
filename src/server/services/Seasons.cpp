// The season and its challenges. The packed track runs anew in every quarter of the year, so there is always one.

#include "server/services/Services.h"

#include "engine/text/Url.h"

namespace server {
namespace {

using namespace std::chrono;

// Season 1 starts on the first of this month. Moving it renumbers the seasons, and with them the
// names under which progress is stored.
constexpr year_month FirstSeason = 2026y / October;
constexpr int SeasonMonths = 3;

/// By `timeRange`.
constexpr std::array ProgressLists{"dailyProgress", "weeklyProgress", "seasonlyProgress"};

// Counts calendar months and ignores the day: 1 and 31 January 2027 both give 3. The result is
// negative before the first season.
months MonthsSinceFirstSeason(Instant now) {
    const year_month_day today(LocalDay(now));
    return today.year() / today.month() - FirstSeason;
}

// December 2026 is 2 months in and gives 1 + 2 / 3 = 1, while January 2027 gives 1 + 3 / 3 = 2.
// Earlier dates are held at season 1.
int SeasonId(Instant now) {
    return 1 + std::max(0, static_cast<int>(MonthsSinceFirstSeason(now).count())) / SeasonMonths;
}

// Today is included in both counts. On Thursday 31 December 2026 the week has 7 - 3 = 4 days left,
// and the season, whose `end` is 1 January, has "1 day".
Json DescribeTimeLeft(Instant now) {
    const local_days today = LocalDay(now);
    const local_days end((FirstSeason + months(SeasonId(now) * SeasonMonths)) / 1);
    const auto inDays = [](days left) { return fmt::format("{} day{}", left.count(), left == days(1) ? "" : "s"); };
    return {{"day", "Today"}, {"week", inDays(weeks(1) - (weekday(today) - Monday))}, {"season", inDays(end - today)}};
}

// This is the shared document, so GetSeason and DescribeChallenges copy what they fill in for a
// player.
const Json& Track(Call& call) {
    return call.content.Document("season.json");
}

// The season is part of the name, so a new season starts from a fresh record and the old one stays
// as it was.
std::string ProgressName(int seasonId) {
    return fmt::format("season {}", seasonId);
}

Json LoadProgress(Call& call, int seasonId) {
    // MergeProgress reads these members without a default, so a fresh record has to hold all of
    // them.
    static const Json fresh = R"({
        "seasonComplete": false, "currentTierId": 0, "currentTierAmulets": 0, "totalSeasonAmulets": 0,
        "lastStandardRewardsEarned": 0, "lastBonusRewardsEarned": 0, "claimedTiers": []})"_json;
    return call.database.LoadDocument(call.player.id, ProgressName(seasonId), fresh);
}

/// Each upload is the client's whole record, and they may arrive in any order: keep the furthest of everything.
Json MergeProgress(Json stored, const Json& sent, int tierCount) {
    const int tier = ReadInt(sent, "currentTierId", 0, tierCount);
    const int tierAmulets = ReadInt(sent, "currentTierAmulets", 0);
    // The tier decides first and the amulets only within the same tier. From tier 3 with 40
    // amulets, an upload of tier 4 with 5 is taken whole, while tier 3 with 10 changes nothing.
    // The two move together because the amulets count towards that tier.
    if (std::pair(tier, tierAmulets) > std::pair<int, int>(stored["currentTierId"], stored["currentTierAmulets"])) {
        stored["currentTierId"] = tier;
        stored["currentTierAmulets"] = tierAmulets;
    }
    for (const char* counter : {"totalSeasonAmulets", "lastStandardRewardsEarned", "lastBonusRewardsEarned"}) {
        stored[counter] = std::max(stored[counter].get<int>(), ReadInt(sent, counter, 0));
    }
    // Tiers count from 0 here, so an id equal to the number of tiers means that the last one is
    // done. The client's own flag is not read.
    stored["seasonComplete"] = stored["currentTierId"] == tierCount;

    // Claims are only ever added, and the set drops those that are sent again.
    std::set<double> claims = stored["claimedTiers"];
    for (const Json& claim : ReadList(sent, "claimedTiers")) {
        // A tier's id stands for its standard reward, and half more for its bonus reward.
        const double key = claim.is_number() ? claim.get<double>() : 0;
        // With 20 tiers the keys run from 1 to 20.5 in halves, so 0.5, 2.25 and 21 are refused.
        // Halves are exact in a double, which lets both `fmod` and the set compare them. A claim
        // that is not a number has become 0 and is refused here too.
        if (key < 1 || key >= tierCount + 1 || std::fmod(key, 0.5) != 0) RefuseMember("claimedTiers");
        claims.insert(key);
    }
    stored["claimedTiers"] = claims;
    return stored;
}

Json DescribeProgress(Call& call, int seasonId) {
    const Json& tiers = Track(call).at("tiers");
    Json progress = LoadProgress(call, seasonId);
    // A finished track has an id one past the last tier, so it is held at the last one: 20 becomes
    // index 19 of 20 tiers.
    const std::size_t nextTier = std::min(progress["currentTierId"].get<std::size_t>(), tiers.size() - 1);
    // These members go into the answer only. SaveProgress starts from the stored record and never
    // writes them.
    progress.update({{"_id", fmt::format("{}-{}", call.player.id, seasonId)},
                     {"playerId", call.player.id},
                     {"username", call.player.username},
                     {"seasonId", seasonId},
                     {"boughtSeasonPass", true},
                     {"nextTierAmuletsRequired", tiers.at(nextTier).at("amuletsRequired")}});
    return progress;
}

/// Progress on a challenge counts only within the day, week or season in which it was made.
Json PeriodOf(const Json& challenge, Instant now) {
    // The order is that of ProgressLists. A season-long challenge needs no number of its own,
    // since the season id stands beside it: in season 2 its period is [2, 0].
    const std::array periods{DayNumber(now), WeekNumber(now), 0};
    return {SeasonId(now), periods.at(challenge.value("timeRange", 0))};
}

// The name holds no season or day, so each challenge has one document per player, and the period
// inside tells whether it still counts.
std::string ChallengeName(const Json& challenge) {
    return fmt::format("challenge {}", challenge.at("challengeId").get<int>());
}

std::optional<Json> LoadChallengeProgress(Call& call, const Json& challenge) {
    const Json stored = call.database.LoadDocument(call.player.id, ChallengeName(challenge), Json::object());
    // A challenge that was never saved has a null period and fails this test just as an outdated
    // one does. The outdated document stays until SaveChallenges overwrites it.
    if (stored.value("period", Json()) != PeriodOf(challenge, call.now)) return std::nullopt;
    return std::make_optional(stored["progress"]);
}

Json DescribeChallenges(Call& call, int seasonId) {
    Json block = Track(call).at("challengeData");
    for (const char* list : ProgressLists) block[list] = Json::array();
    for (Json& challenge : block.at("challenges")) {
        challenge["seasonId"] = seasonId;
        auto progress = LoadChallengeProgress(call, challenge);
        // Without current progress the challenge is still listed under "challenges" but adds
        // nothing to the progress lists.
        if (!progress) continue;
        for (const char* member : {"challengeId", "seasonId", "timeRange", "type"}) {
            (*progress)[member] = challenge.value(member, 0);
        }
        (*progress)["playerId"] = call.player.id;
        block[ProgressLists.at(challenge.value("timeRange", 0))].push_back(*progress);
    }
    return block;
}

// The season id is worked out once and handed on, so that all parts of the answer name the same
// season.
Response GetSeason(Call& call) {
    const int seasonId = SeasonId(call.now);
    Json season = Track(call);
    season.update({{"seasonId", seasonId},
                   {"seasonOver", false},
                   {"current", true},
                   {"isActive", true},
                   {"timeLeft", DescribeTimeLeft(call.now)},
                   {"progress", DescribeProgress(call, seasonId)},
                   {"challengeData", DescribeChallenges(call, seasonId)}});
    for (Json& tier : season.at("tiers")) tier["seasonId"] = seasonId;
    // The trailer is served beside the season's pictures.
    if (const std::string trailer = season.value("trailer", ""); !trailer.empty())
        season["trailerUrl"] = call.backend.url + "images/seasontrailers/" + PercentEncode(trailer);
    season.erase("trailer");
    return season;
}

/// A client that was playing as the season turned still writes to the old one.
Response SaveProgress(Call& call) {
    const Json sent = call.Body();
    if (!Has(sent, "seasonId") || !sent["seasonId"].is_number()) RefuseMember("seasonId");
    // Read as a double and checked before the cast, so that a number too large for an int is
    // refused instead of overflowing.
    const double number = sent["seasonId"];
    if (number < 1 || number > SeasonId(call.now)) RefuseMember("seasonId");
    const int seasonId = static_cast<int>(number);
    const int tierCount = static_cast<int>(Track(call).at("tiers").size());
    call.database.SaveDocument(call.player.id, ProgressName(seasonId),
                               MergeProgress(LoadProgress(call, seasonId), sent, tierCount));
    return Done();
}

const Json& FindChallenge(Call& call, int id) {
    for (const Json& challenge : Track(call).at("challengeData").at("challenges")) {
        if (challenge.at("challengeId") == id) return challenge;
    }
    throw Refusal(Status::NotFound, "There is no such challenge.");
}

Response SaveChallenges(Call& call) {
    const Json body = call.Body();
    for (const Json& sent : ReadList(body, "progress")) {
        const Json& challenge = FindChallenge(call, ReadInt(sent, "challengeId"));
        // An entry for another season is skipped without an error, and the rest of the list is
        // still saved.
        if (ReadInt(sent, "seasonId") != SeasonId(call.now)) continue;
        // Progress from an earlier period counts as none. If a daily challenge stood at 5
        // yesterday, an upload of 2 today saves 2, and a late upload of 1 leaves it at 2.
        Json progress = LoadChallengeProgress(call, challenge).value_or(Json::object());
        for (const char* counter : {"count", "amuletsEarned"}) {
            progress[counter] = std::max(progress.value(counter, 0), ReadInt(sent, counter, 0));
        }
        // Once achieved, a challenge stays so for the rest of its period.
        progress["achieved"] = ReadFlag(sent, "achieved") || progress.value("achieved", false);
        call.database.SaveDocument(call.player.id, ChallengeName(challenge),
                                   {{"period", PeriodOf(challenge, call.now)}, {"progress", progress}});
    }
    return Done();
}

} // namespace

// Both sets of paths lead to the same handlers and the same stored progress.
Routes SeasonRoutes() {
    return {
        {"GET", "season", Access::Player, GetSeason},
        {"PUT", "season/progress", Access::Player, SaveProgress},
        {"PUT", "season/challenge", Access::Player, SaveChallenges},
        {"GET", "api/sw/season", Access::Player, GetSeason},
        {"PUT", "api/sw/season/progress", Access::Player, SaveProgress},
        {"PUT", "api/sw/season/challenge", Access::Player, SaveChallenges},
    };
}

} // namespace server
