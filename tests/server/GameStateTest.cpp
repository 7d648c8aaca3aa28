#include "ServerTest.h"
#include "engine/text/Url.h"

namespace server {
namespace {

using ServerBase = ServerTest;

TEST_F(ServerBase, ASaveReplacesOnlyTheMembersThatItCarries) {
    Json expected = ada->Get("scene/default");
    const Json changes = R"({"buildings": [{"instanceId": 1, "itemId": 2496, "level": 2}], "queues": {"seen": 1},
        "rewards": {"avatar": [{"id": 25, "spineSkin": null, "assetConfig": null}]}, "backgroundId": 3})"_json;
    Json sent = changes;
    sent.update(R"({"shieldMins": 12, "heroProgress": [{"id": 1}], "updateBackground": 3, "username": "Eve"})"_json);
    ASSERT_EQ(ada->Save(sent).status, 200);
    expected.update(changes);
    EXPECT_EQ(ada->Get("scene/default"), expected);
    EXPECT_EQ(Json::parse(running->StoredBase("Ada")), expected);
}

TEST_F(ServerBase, ALoadWaitsForASlowSaveThatArrivedFirst) {
    Json save{{"xp", 4242}};
    for (int i = 0; i < 2000; ++i) save["queues"][std::to_string(i)] = i;
    Wire other(ada->port);
    other.WriteRequest("PUT", "scene/" + ada->sceneId, save.dump(), {{"Authorization", ada->token}});
    // Round trips on the main lane, by the end of which the server has read all of the save.
    for (int i = 0; i < 10; ++i) ada->Get("remote-config");
    EXPECT_EQ(ada->Get("scene/default")["xp"], 4242);
}

TEST_F(ServerBase, AServedBaseAlwaysHasWhatTheClientReliesOn) {
    for (const char* bad : {R"({"buildings": []})", R"({"troopQueue": null})", R"({"attackData": null})",
                            R"({"xp": 4000000000})", R"({"gameClock": 1.5})", R"({"troops": [null]})"}) {
        EXPECT_EQ(ada->Save(Json::parse(bad)).status, 400) << bad;
    }
    ada->Save(R"({"resources": {"gold": 5000000000, "intElixir": 7}, "attackData": {"numOfAttacks": 1}})"_json);
    const Json base = ada->Get("scene/default");
    EXPECT_EQ(base["resources"], R"({"gold": 5000000000, "intGold": 2147483647, "elixir": 7, "intElixir": 7})"_json);
    EXPECT_EQ(base["attackData"]["enemiesSeen"], 0);
    EXPECT_TRUE(base["troopQueue"].is_array());
}

TEST_F(ServerBase, AFullBaseCanBeSavedBackButNeverResetOnceTheTutorialIsOver) {
    Bot ben = Join({.username = "Ben", .password = Password, .base = BaseKind::Full});
    const Json full = ben.Get("scene/default");
    EXPECT_EQ(full["buildings"], content.Document("bases/full.json")["buildings"]);
    EXPECT_EQ(ben.Save(full).status, 200);
    EXPECT_EQ(ben.AsPlayer("POST", "scene/resetplayerscenetodefault%20", {{"tutorialVersion", 2}}).status, 403);
    EXPECT_EQ(ben.Get("scene/default")["buildings"], full["buildings"]);
    EXPECT_EQ(ben.Get("player")["tutorialStep"], -1);
}

TEST_F(ServerBase, ANewcomerInTheTutorialCanBeResetAndStoresOnlyRealSteps) {
    Bot cal = Join({.username = "Cal", .password = Password, .base = BaseKind::Newcomer});
    EXPECT_EQ(cal.Get("player")["tutorialStep"], 1);
    EXPECT_EQ(cal.Get("scene/default")["buildings"], content.Document("bases/default.json")["buildings"]);

    for (const int step : {0, -2, 8, 100}) {
        EXPECT_EQ(cal.AsPlayer("POST", "player/tutorialstep", {{"step", step}}).status, 400) << step;
    }
    ASSERT_EQ(cal.AsPlayer("POST", "player/tutorialstep", {{"step", 4}}).status, 200);
    EXPECT_EQ(cal.Get("player")["tutorialStep"], 4);
    ASSERT_EQ(cal.AsPlayer("POST", "scene/resetplayerscenetodefault", {{"tutorialVersion", 2}}).status, 200);
    EXPECT_EQ(cal.Get("player")["tutorialStep"], 1);

    ASSERT_EQ(cal.AsPlayer("POST", "player/tutorialstep", {{"step", -1}}).status, 200);
    EXPECT_EQ(cal.AsPlayer("POST", "scene/resetplayerscenetodefault", {{"tutorialVersion", 2}}).status, 403);
}

using ServerHero = ServerTest;

TEST_F(ServerHero, EveryHeroStartsLockedAndLevelsOnlyRise) {
    const Json levels = ada->Get("hero/lvl/all")["lvls"];
    ASSERT_EQ(levels.size(), ada->Get("hero")["heroes"].size());
    for (const Json& level : levels) EXPECT_EQ(level["isUnlocked"], false);

    ada->AsPlayer("PUT", "hero/lvl/10000", {{"lvl", 5}, {"hasSeen", true}});
    ada->AsPlayer("PUT", "hero/lvl/10000", {{"lvl", 1}});
    const Json hero = ada->Get("hero/id/10000");
    EXPECT_EQ(hero["stats"]["id"], 10000);
    EXPECT_EQ(hero["progress"]["lvl"], 5);
    EXPECT_EQ(hero["progress"]["isUnlocked"], true);
    EXPECT_EQ(hero["progress"]["hasSeen"], true);

    ada->AsPlayer("PUT", "hero/lvl/10000", {{"lock", true}});
    EXPECT_EQ(ada->Get("hero/lvl/10000")["isUnlocked"], false);
    ada->AsPlayer("PUT", "hero/lvl/10000", {{"lvl", hero["stats"]["maxLvl"]}});
    EXPECT_EQ(ada->AsPlayer("POST", "hero/lvl/10000", {{"xpSpent", 1}, {"rarozSpent", 0}}).status, 400);
    EXPECT_EQ(ada->AsPlayer("GET", "hero/lvl/9999").status, 404);
}

TEST_F(ServerHero, ALevelUpIsPaidForOnce) {
    const auto act = [&](int action, int value, int choice = -1) {
        return ada->AsPlayer("PUT", "hero/player", {{"action", action}, {"value", value}, {"choice", choice}}).status;
    };
    act(1, 100);
    EXPECT_EQ(act(2, -91), 200);
    EXPECT_EQ(act(2, -10), 400);
    ada->AsPlayer("POST", "hero/lvl/10000", {{"xpSpent", 91}, {"rarozSpent", 0}});
    EXPECT_EQ(act(3, 10000, 2), 200);
    EXPECT_EQ(act(3, 10000, 5), 400);

    const Json account = ada->Get("hero/player");
    EXPECT_EQ(account["currentXp"], 9);
    EXPECT_EQ(account["selectedHero1"], -1);
    EXPECT_EQ(account["selectedHero2"], 10000);
    EXPECT_EQ(ada->Get("hero/lvl/10000")["lvl"], 2);
}

TEST_F(ServerHero, TheRefundOfAFailedLevelUpGivesBackWithoutCountingAsEarned) {
    const auto act = [&](int action, int value) {
        return ada->AsPlayer("PUT", "hero/player", {{"action", action}, {"value", value}, {"choice", -1}}).status;
    };
    act(1, 100);
    act(2, -60);
    act(1, 60); // the raise failed, so the price comes back
    act(2, -30);
    ada->AsPlayer("POST", "hero/lvl/10000", {{"xpSpent", 30}, {"rarozSpent", 0}});
    act(1, 30); // a later grant, after a raise that went through, is earned
    const Json account = ada->Get("hero/player");
    EXPECT_EQ(account["currentXp"], 100);
    EXPECT_EQ(account["xpEarned"], 130);
}

using ServerCatalogue = ServerTest;

TEST_F(ServerCatalogue, EveryRewardIsFoundAsTheClientAsksForIt) {
    for (const Json& reward : content.Document("rewards.json")["rewards"]) {
        const int category = reward.value("category", 0);
        const bool isAlt = reward.value("type", 0) == 0;
        const std::string skin = isAlt ? "alt" + reward["id"].dump() : reward.value("spineSkin", "default");
        const bool hasSkin = category != 0 && category != 4;
        const std::string query = fmt::format(
            "quantity=999&category={}&type={}&{}id={}&", category, reward.value("type", 0),
            hasSkin ? "spineSkin=" + PercentEncode(skin) + '&' : "", reward.value(isAlt ? "replaceId" : "id", -1));
        EXPECT_EQ(Stranger().Get("rewardbox/full?" + query), reward) << query;
    }
    EXPECT_EQ(ada->AsPlayer("GET", "rewardbox/full?category=0&type=3&id=9999").status, 404);
}

TEST_F(ServerCatalogue, ListsOfLooksIncludeTheDefaultOne) {
    const auto listed = [&](const char* query, const char* member) {
        std::vector<Json> values;
        const Json answer = ada->Get(std::string("rewardbox/full?multi=true&") + query);
        for (const Json& reward : answer["rewards"]) values.push_back(reward.value(member, Json("default")));
        return values;
    };
    EXPECT_THAT(listed("category=2&id=2496&", "spineSkin"), testing::Contains("default"));
    EXPECT_THAT(listed("category=4&", "id"), testing::Contains(0));
    EXPECT_THAT(listed("type=3&", "type"), AllOf(Not(testing::IsEmpty()), testing::Each(3)));
}

TEST_F(ServerCatalogue, DrawsVaryAndGrantNothing) {
    const std::string before = Dump();
    for (const char* path : {"rewardbox?rewardBoxId=5&va=200", "rewardbox?rewardBoxId=6", "rewardbox/battle/reward"}) {
        std::set<std::string> names;
        for (int i = 0; i < 60; ++i) names.insert(ada->Get(path).at("name"));
        EXPECT_GT(names.size(), 1) << path;
    }
    EXPECT_EQ(ada->AsPlayer("GET", "rewardbox?rewardBoxId=77").status, 404);
    EXPECT_EQ(Dump(), before);
    for (const char* shop : {"rewardbox/shop2/True", "rewardbox/shop2/False"}) {
        const Json offers = ada->Get(shop);
        EXPECT_EQ(offers["memberRewards"].size(), offers["memberPrices"].size());
        EXPECT_EQ(offers["bonusRewards"][0]["price"], offers["memberPrices"][0]);
    }
}

TEST_F(ServerCatalogue, TheWeeklyRewardKeepsItsWeekAcrossNewYear) {
    const auto week = [&] {
        const Json reward = ada->Get("rewardbox/weekly");
        return std::pair<int, int>(reward["weeklyRewardYear"], reward["weeklyRewardWeek"]);
    };
    EXPECT_EQ(week(), std::pair(2027, 1));
    Pass(-3 * 24h);
    EXPECT_EQ(week(), std::pair(2026, 53));
}

TEST_F(ServerCatalogue, EveryAssetIsFoundByEachOfItsAddresses) {
    for (const Json& asset : content.Document("assets.json")) {
        const std::string id = PercentEncode(asset["assetId"].get<std::string>());
        EXPECT_EQ(ada->Get("asset/id/" + id), asset);
        EXPECT_EQ(ada->Get(fmt::format("asset/{}/{}/default", asset.value("type", ""), id)), asset);
    }
    EXPECT_EQ(ada->Get("asset/building/2496/default")["id"], 2496);
    EXPECT_EQ(ada->AsPlayer("GET", "asset/building/1/default").status, 404);
}

using ServerSeason = ServerTest;

TEST_F(ServerSeason, ALateUploadNeverMovesProgressBack) {
    const Json season = ada->Get("season");
    const Json& tiers = season["tiers"];
    EXPECT_EQ(season["progress"]["nextTierAmuletsRequired"], tiers[0]["amuletsRequired"]);

    Json older = season["progress"];
    older.update({{"currentTierId", 1}, {"currentTierAmulets", 2}, {"totalSeasonAmulets", 7}, {"claimedTiers", {1.5}}});
    Json newer = season["progress"];
    newer.update({{"currentTierId", 2}, {"currentTierAmulets", 0}, {"totalSeasonAmulets", 9}, {"claimedTiers", {1}}});
    ada->AsPlayer("PUT", "api/sw/season/progress", newer);
    ada->AsPlayer("PUT", "season/progress", older);

    newer.update({{"claimedTiers", {1, 1.5}}, {"nextTierAmuletsRequired", tiers[2]["amuletsRequired"]}});
    EXPECT_EQ(ada->Get("api/sw/season")["progress"], newer);
}

TEST_F(ServerSeason, ThereIsAlwaysASeasonAndEachStartsAfresh) {
    Json progress = ada->Get("season")["progress"];
    progress["totalSeasonAmulets"] = 3;
    for (const int days : {100, 20 * 365, -40 * 365}) {
        Pass(days * 24h);
        ada->SignIn("Ada", Password);
        ada->AsPlayer("PUT", "season/progress", progress);
        const Json season = ada->Get("season");
        EXPECT_GE(season["seasonId"], 1);
        EXPECT_EQ(season["seasonOver"], false);
        EXPECT_EQ(season["progress"]["totalSeasonAmulets"], 0);
    }
}

TEST_F(ServerSeason, ChallengeProgressLastsForItsDayWeekOrSeason) {
    const Json challenges = ada->Get("season")["challengeData"]["challenges"];
    for (const int count : {2, 1}) {
        Json records = challenges;
        for (Json& record : records) record.update({{"count", count}, {"amuletsEarned", 0}});
        ASSERT_EQ(ada->AsPlayer("PUT", "api/sw/season/challenge", {{"progress", records}}).status, 200);
    }
    const auto counts = [&] {
        const Json block = ada->Get("season")["challengeData"];
        std::vector<int> firsts;
        for (const char* list : {"dailyProgress", "weeklyProgress", "seasonlyProgress"}) {
            firsts.push_back(block[list].empty() ? 0 : block[list][0]["count"].get<int>());
        }
        return firsts;
    };
    EXPECT_THAT(counts(), testing::ElementsAre(2, 2, 2));
    Pass(4 * 24h);
    EXPECT_THAT(counts(), testing::ElementsAre(0, 2, 2));
    Pass(24h);
    EXPECT_THAT(counts(), testing::ElementsAre(0, 0, 2));
}

using ServerAchievements = ServerTest;

TEST_F(ServerAchievements, ACompletionIsRecordedOnceForItsPlayerAlone) {
    const Json catalogue = Stranger().Get("player/achievement/all/1")["achievements"];
    EXPECT_GE(catalogue.size(), 30u);
    for (const Json& entry : catalogue) EXPECT_LT(entry["id"], 1001) << entry.dump();
    // Ada starts past the tutorial.
    EXPECT_EQ(ada->Get("player/achievement")["achievements"].size(), 7u);

    const int first = catalogue[0]["id"];
    for (const int id : {first, first}) {
        EXPECT_EQ(ada->AsPlayer("POST", "player/achievement", {{"progress", 2}, {"achievementId", id}}).status, 200);
        Pass(1h);
    }
    const Json progress = ada->Get("player/achievement")["achievements"];
    ASSERT_EQ(progress.size(), 8u) << progress.dump();
    const auto found =
        std::ranges::find(progress, Json(first), [](const Json& entry) { return entry["achievementId"]; });
    ASSERT_NE(found, progress.end());
    EXPECT_EQ((*found)["isComplete"], true);
    EXPECT_EQ((*found)["rewardEarned"], false) << "the game pays, not the server";

    for (const int unknown : {0, 999, 1008}) {
        EXPECT_EQ(ada->AsPlayer("POST", "player/achievement", {{"progress", 1}, {"achievementId", unknown}}).status,
                  unknown == 0 ? 400 : 404);
    }
    EXPECT_EQ(Join({"Bea", Password}).Get("player/achievement")["achievements"].size(), 7u);
}

} // namespace
} // namespace server
