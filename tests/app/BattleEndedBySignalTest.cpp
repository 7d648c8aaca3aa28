#include "server/Server.h"
#include "server/store/Database.h"
#include "support/DrivenGame.h"
#include "support/TempFolder.h"

#include <csignal>
#include <gmock/gmock.h>

using testing::HasSubstr;

namespace {

const std::string Username = "BraveOtter42";
const std::string Password = "flat-stone-7";

/// The count of the card's units that are still to place, from its text ("Ko Lvl 7 x20").
int Remaining(DrivenGame& game, const std::string& card) {
    const std::string text = game.Control(card).at("text");
    return std::stoi(text.substr(text.rfind('x') + 1));
}

int Figments(const Json& base) {
    int count = 0;
    for (const Json& troop : base.at("troops")) count += troop.at("quantity").get<int>();
    return count;
}

/// Each building with its place and level; what the collectors hold moves with time.
std::vector<std::tuple<int, int, int, int, int>> Buildings(const Json& base) {
    std::vector<std::tuple<int, int, int, int, int>> buildings;
    for (const Json& item : base.at("buildings"))
        buildings.emplace_back(item.at("instanceId"), item.at("itemId"), item.at("level"), item.at("posX"),
                               item.at("posZ"));
    std::ranges::sort(buildings);
    return buildings;
}

/// A battle under way in the real program when the program is told to end.
TEST(BattleEndedBySignal, EndsAsASurrenderThatIsStoredOnceAndLosesNothingOfTheBase) {
    TempFolder folder;
    const auto data = folder / "server";
    server::AddPlayer({.dataDir = data}, {.username = Username, .password = Password, .base = server::BaseKind::Full});
    const Json start = ParseJson(server::Server({.dataDir = data}).StoredBase(Username));
    ChildProcess serving({Program("quillhaven-server"), "serve", "--data-dir", data, "--port", "0"});
    EXPECT_THAT(serving.ReadLine(), HasSubstr("Serving at"));

    DrivenGame game({"--data-dir", folder / "game", "--config", data / "client.json"});
    game.Do({"until #SignIn", "wait 0.5", "tap #Username", "type " + Username, "tap #Password", "type " + Password,
             "tap #SignIn", "until #GameOverlayWindow", "wait 3", "tap #Challenge", "until #MatchmakingWindow",
             "tap #AttackButton", "until #AttackOverlayWindow", "wait 3"});
    // Taps over the field until a few figments have landed on open ground. A cell may lie under the card bar, so
    // the card is chosen again before each tap.
    const int before = Remaining(game, "CardKo");
    for (int x = 4; x < 42 && Remaining(game, "CardKo") > before - 3; x += 2) {
        for (int z = 4; z < 42 && Remaining(game, "CardKo") > before - 3; z += 2) {
            game.Do({"tap #CardKo"});
            game.Try(fmt::format("tap-cell {} {}", x, z));
        }
    }
    const int placed = before - Remaining(game, "CardKo");
    ASSERT_GT(placed, 0);
    ASSERT_FALSE(game.Control("HomeButton").is_null()) << "the battle is still under way";
    game.Do({"wait 2"});
    game.process.WriteLine("wait 1");
    game.process.Signal(SIGTERM);
    EXPECT_EQ(game.process.Wait(), 0);

    serving.Signal(SIGTERM);
    EXPECT_EQ(serving.Wait(), 0);
    const Json stored = ParseJson(server::Server({.dataDir = data}).StoredBase(Username));
    EXPECT_EQ(stored.at("attackData").at("numOfAttacks"), start.at("attackData").at("numOfAttacks").get<int>() - 1);
    EXPECT_EQ(Figments(stored), Figments(start) - placed) << "only the figments that were down are spent";
    // The day's boxes may have been set down since.
    EXPECT_TRUE(std::ranges::includes(Buildings(stored), Buildings(start))) << "every building stands as it stood";

    server::Database database(data / server::Database::FileName);
    std::vector<Json> records;
    database.Transact([&] {
        auto row = database.Query("SELECT record FROM attacks");
        while (row.executeStep()) records.push_back(ParseJson(row.getColumn(0).getString()));
    });
    ASSERT_EQ(records.size(), 1u);
    const Json& placements = records[0].at("troopPlacements");
    EXPECT_EQ(records[0].at("troopsPlaced"), placed);
    EXPECT_EQ(std::ranges::count_if(placements, [](const Json& unit) { return unit.at("troopId") == 1; }), placed);
    EXPECT_EQ(records[0].at("attackerVictory"), false);
}

} // namespace
