/*
 * Drives the API clients against a scripted peer and checks both sides of the exchange: the
 * addresses and credentials that go out, and the outcomes that callers get back. The tests share
 * one fixture and one rhythm: script the replies, make the call, let Settle carry it through, then
 * look at the recorded requests or the captured results. Where a service has an address of its
 * own, ServeAddresses has to run before the call that uses it.
 */
#include "api/endpoints/AssetAPI.h"
#include "api/endpoints/AttackAPI.h"
#include "api/endpoints/ClanAPI.h"
#include "api/endpoints/ClassAPI.h"
#include "api/endpoints/EducationAPI.h"
#include "api/endpoints/FriendsAPI.h"
#include "api/endpoints/LeaderboardAPI.h"
#include "api/endpoints/PlayerSettingsAPI.h"
#include "api/endpoints/RewardBoxAPI.h"
#include "api/endpoints/UserAPI.h"
#include "api/platform/ClassAPI.h"
#include "api/platform/SeasonAPI.h"
#include "net/Version.h"
#include "support/LogWatch.h"
#include "support/ModelTest.h"

namespace {

namespace Game = Marrowbright::API;

struct Endpoints : ModelTest {
    /// As the server's version document names them.
    void ServeAddresses(const Json& document) {
        peer.On("GET /version", {.body = ToText(document)});
        // Settled at once, so that the addresses are known before the test makes its first call.
        Version::GetVersions([](bool) {});
        Settle();
    }
};

TEST_F(Endpoints, AddressesAreBuiltFromEncodedValues) {
    SignIn();
    // Moves one service to a base of its own: the shop rewards are expected below /micro/, while
    // the full rewards stay at the root.
    ServeAddresses({{"serviceEndpoints", {{"microReward", peer.Url("micro/")}}}});
    // A reward with a replacement is asked for under the replacement's id: the expected query has
    // id=2, and the reward's own id 3 appears in spineSkin=alt3.
    const Reward alt{.id = 3, .replaceId = 2, .category = Common::RewardCategory::Troop, .quantity = 1};
    // Values with a meaning in addresses must arrive as plain text. The slash in "../leave"
    // becomes %2F and so opens no new path segment, the & in "x&y" becomes %26 and so starts no
    // new parameter, and the class code travels as an encoded JSON array.
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[] { ClanAPI::Search("../leave", {}); }, "/clan/search/..%2Fleave?"},
        {[] { FriendsAPI::GetFriendCardInfo("a?b#c", {}); }, "/friend/info/a%3Fb%23c?card=true"},
        {[] { AssetAPI::GetAssetConfigByAssetID("dance 4", {}); }, "/asset/id/dance%204?"},
        {[] { AttackAPI::GetAttacks("", {}); }, "/attack?"},
        {[] { AttackAPI::GetAttacks("x&y", {}); }, "/attack?lastdef=x%26y"},
        {[] { Game::ClassAPI::GetClassNickname("AB12", {}); }, "/class/nicknames?classCodes=%5B%22AB12%22%5D"},
        {[] { LeaderboardAPI::GetOverallBoard(3, {}); }, "/leaderboard/3/50?"},
        {[] { LeaderboardAPI::GetClassBoard({}); }, "/leaderboard/class/?"},
        {[] { PlayerSettingsAPI::GetPlayerSettings({}, "general"); }, "/sw/player/settings/p1/general?"},
        {[] { RewardBoxAPI::GetShopRewards(true, {}); }, "/micro/rewardbox/shop2/True?"},
        {[] { RewardBoxAPI::GetFullRewards("", "3", "", "", {}); }, "/rewardbox/full?multi=true&type=3"},
        {[&] { RewardBoxAPI::GetFullReward(alt, {}); },
         "/rewardbox/full?quantity=1&category=1&type=8&spineSkin=alt3&id=2"},
    };
    for (const auto& [send, address] : cases) {
        send();
        Settle();
        // The question mark is added by this comparison, so an expected address that ends in one
        // stands for a request without a query.
        EXPECT_EQ(peer.Requests().back().path + '?' + peer.Requests().back().query, address);
    }
}

TEST_F(Endpoints, ADotDotSearchReachesNoOtherRoute) {
    SignIn();
    // Requests made while signing in lie before this count and are left out. If the search sends
    // nothing at all, the loop has nothing to check and the test passes as well.
    const int before = peer.Count();
    // Dots are not changed by percent-encoding, so this value needs a case of its own: as a bare
    // path segment, ".." would mean the level above the search.
    ClanAPI::Search("..", {});
    Settle();
    for (const auto requests = peer.Requests(); const auto& request : std::span(requests).subspan(before))
        EXPECT_THAT(request.path, testing::StartsWith("/clan/search/"));
}

TEST_F(Endpoints, EachServiceGetsOnlyItsOwnCredential) {
    Config::Load(ToText({{"api", peer.Url()}, {"education_key", "school-key"}}));
    ServeAddresses({{"educationEndpoints", {{"single", peer.Url("single")}}}});
    SignIn();
    RewardBoxAPI::GetNextReward(false, {});
    RewardBoxAPI::GetFullReward(0, 3, "", "25", {});
    Game::EducationAPI::GetPassage(4, {});
    Settle();
    const auto draw = peer.Requests("/rewardbox/battle/reward").at(0);
    // Three services, three expectations: the reward draw carries the signed-in player's token,
    // the full reward list carries no Authorization header, and the passage carries the configured
    // education key in place of the token.
    EXPECT_EQ(draw.Header("Authorization"), "JWT ada");
    EXPECT_EQ(draw.Header("ismember"), "False");
    EXPECT_EQ(peer.Requests("/rewardbox/full").at(0).Header("Authorization"), std::nullopt);
    EXPECT_EQ(peer.Requests("/single/4").at(0).Header("Authorization"), "school-key");
}

TEST_F(Endpoints, AccountChangesReportAFlagAndLogNoAnswer) {
    SignIn();
    LogWatch log;
    std::vector<bool> outcomes;
    // The first request gets the refusal and later ones the plain reply, so the password change
    // reports false and the grade change true.
    peer.Once("PUT /player/id/p1", {.status = 400, .body = R"({"message":"tulip-77 is too short"})"});
    peer.On("PUT /player/id/p1", {});
    Game::UserAPI::UpdatePassword("tulip-77", [&](bool changed) { outcomes.push_back(changed); });
    Settle();
    Game::UserAPI::UpdateGrade("6", [&](bool changed) { outcomes.push_back(changed); });
    Settle();
    EXPECT_THAT(outcomes, testing::ElementsAre(false, true));
    // The grade given as 6 is sent as "6+".
    EXPECT_EQ(Bodies("PUT /player/id/p1").back()["data"]["grade"], "6+");
    // The refusal repeats the password in its message, so logging the reply's body would put it
    // into the log. The watch is set up before the first change so that it sees those messages.
    EXPECT_THAT(log.messages, testing::Each(testing::Not(testing::HasSubstr("tulip"))));
}

TEST_F(Endpoints, AClassIsUsableLockedOrFull) {
    using namespace Brimwold::Class;
    // A locked class is refused although five seats are free, and an open one passes with a single
    // seat.
    const std::pair<ScriptedPeer::Reply, const char*> cases[] = {
        {{.body = R"({"status":"open","seatsAvailable":1})"}, "open"},
        {{.body = R"({"isLocked":true,"seatsAvailable":5})"}, ClassLockedException},
        {{.body = R"({"seatsAvailable":0})"}, ClassFullException},
        {{.status = 404}, "404"},
    };
    // Success and failure end up in one string for the comparison: the status, the HTTP code if
    // the error has one, or else the error's kind.
    for (const auto& [reply, expected] : cases) {
        std::string outcome;
        peer.On("GET /api/sw/class/abc123", reply);
        ClassAPI::GetInstance()
            ->CheckClassCode("abc123")
            .Then([&](const std::string& status) { outcome = status; })
            .Catch([&](const Error& error) { outcome = error.Find("HttpCode").value_or(error.kind); });
        Settle();
        EXPECT_EQ(outcome, expected);
    }
}

// There is no sign-in here: the token comes from the caller with each call and must arrive
// unchanged in the Authorization header. The caller also picks the type that the season is read
// into, here plain Json.
TEST_F(Endpoints, TheSeasonClientCarriesTheCallersRecords) {
    peer.On("GET /api/sw/season", {.body = R"({"seasonId":3})"});
    peer.On("PUT /api/sw/season/progress", {});
    int seasonId = 0;
    bool updated = false;
    const auto* client = Brimwold::Season::SeasonAPI::GetInstance();
    client->GetCurrentSeason<Json>("JWT t").Then([&](const Json& season) { seasonId = season["seasonId"]; });
    client->UpdateSeasonProgress("JWT t", R"({"tier":2})").Then([&](bool done) { updated = done; });
    Settle();
    EXPECT_EQ(seasonId, 3);
    EXPECT_TRUE(updated);
    EXPECT_EQ(peer.Requests("PUT /api/sw/season/progress").at(0).Header("Authorization"), "JWT t");
}

} // namespace
