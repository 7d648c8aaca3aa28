// A child's first session on the haven end to end, and what must become of it when the game or the server goes away.

#include "HudJourney.h"
#include "core/Session.h"
#include "driver/Pupil.h"
#include "engine/runtime/Time.h"
#include "engine/storage/DataFolder.h"
#include "engine/text/Numbers.h"
#include "state/saving/SavedBases.h"

using namespace Constants;
using std::chrono::system_clock;

namespace {

class MainRoad : public HudJourney {
protected:
    static Item At(Vector3 cell) {
        for (const Item& item : SceneItems::Live().itemInstances.Values())
            if (item->GetPosition() == cell) return item;
        throw Driver::Failure(fmt::format("nothing stands at {}, {}", cell.x, cell.z));
    }

    /// The HUD's counters run up to a new amount.
    std::string Counter(const std::string& name) {
        driver.Wait(2);
        return driver.TextOf(name);
    }

    /// Buys a building in the shop, and leaves it where the game first puts it. Gives that cell.
    Vector3 BuyAndPlace(const std::string& building) {
        Press("#Shop");
        Press("#ShopBuildings");
        Press("#" + building);
        driver.Wait(1);
        const Vector3 site = SceneItems::Live().previewedItem->GetPosition();
        Press("#Add");
        return site;
    }

    /// The three answers of one run: the third taken right after `beforeThird`.
    void ReadThree(const std::function<void()>& beforeThird = [] {}) {
        pupil.Open();
        for (int answer = 1; answer <= 3; ++answer) {
            if (answer == 3) beforeThird();
            pupil.Answer();
            if (answer < 3) pupil.Next();
        }
        pupil.Leave();
    }

    Pupil pupil{driver};
};

TEST_F(MainRoad, EverythingOfAFirstSessionIsThereAfterARestart) {
    const auto notes = folder / "first-run.json";
    if (InFirstRun()) {
        // A child who registers plays the tutorial first (see the tutorial's journeys); this one starts on the haven
        // that a finished tutorial leaves.
        AddPlayer();
        Launch();
        SignIn();
        EXPECT_EQ(driver.TextOf("#Username"), player);
        EXPECT_EQ(driver.TextOf("#Zodev"), "1,000");

        const int clock = Session::Read<SceneState>().gameClock;
        ReadThree();
        EXPECT_EQ(Session::Read<SceneState>().gameClock, clock + 180);
        const Item tree = Find(ZodevTreeId);
        const int grown = tree->resourcesToCollect;
        EXPECT_EQ(grown, 3 * int(tree->itemData->productionRate)) << "three hours of growth";
        // A tap on a mine collects from every mine of its kind.
        Select(tree);
        EXPECT_EQ(Counter("#Zodev"), FormatN0(1000 + grown));
        Show("collected");

        const Vector3 site = BuyAndPlace("Zodev Tree");
        Press("Got it!");
        EXPECT_EQ(Counter("#Ridiravurev"), "850");
        for (int run = 0; At(site)->buildPointsRemaining > 0 && run < 5; ++run) pupil.Read();
        EXPECT_EQ(At(site)->buildPointsRemaining, 0);
        Show("built");

        driver.Quit();
        EXPECT_EQ(StoredHoldings(), Holdings(*DataBaseManager::GetSceneData()));
        WriteFileAtomically(notes, ToText({{"player", player},
                                           {"site", {site.x, site.z}},
                                           {"summary", Summary()},
                                           {"ended", Time::Wall().time_since_epoch().count()}}));
        return;
    }

    const Json first = ParseJson(ReadFile(notes).value());
    player = first.at("player");
    Time::SetVirtualWall(system_clock::time_point(system_clock::duration(first.at("ended"))) + std::chrono::hours(1));
    Launch();
    SignIn(player, Password);
    Show("again");
    EXPECT_EQ(Json::diff(first.at("summary"), Summary()), Json::array());
    EXPECT_EQ(StoredHoldings(), Holdings(*DataBaseManager::GetSceneData()));
    const Json& stocks = first.at("summary").at("stocks");
    EXPECT_EQ(driver.TextOf("#Username"), player);
    EXPECT_EQ(Counter("#Zodev"), FormatN0(stocks[0].get<int>()));
    EXPECT_EQ(Counter("#Ridiravurev"), FormatN0(stocks[1].get<int>()));
    Select(At({first.at("site")[0], 0, first.at("site")[1]}));
    EXPECT_EQ(driver.TextOf("#ItemName"), "Zodev Tree (Level 1)");
}

TEST_F(MainRoad, WhatIsDoneWhileTheServerIsDownReachesItWhenItIsBack) {
    Play();
    const int clock = Session::Read<SceneState>().gameClock;
    ReadThree([&] { StopServer(); });
    driver.Until("Your answer could not be sent");
    EXPECT_FALSE(pupil.SeesQuestion());
    EXPECT_EQ(Session::Read<SceneState>().gameClock, clock + 120) << "the answers that were taken still count";

    Select(Find(ZodevTreeId));
    BuyAndPlace("Zodev Tree");
    driver.Until("No Internet");
    driver.Tap("Try Again");
    driver.Until("Try Again");
    EXPECT_TRUE(driver.Shows(textFailSaveScene));
    Show("server-down");
    EXPECT_TRUE(SavedBases::Current()->HasUnsavedChanges());

    StartServer();
    EXPECT_NE(StoredHoldings(), Holdings(*DataBaseManager::GetSceneData()));
    driver.Tap("Try Again");
    driver.Until(textUpdateSuccess);
    driver.Tap("#CloseButton");
    EXPECT_FALSE(SavedBases::Current()->HasUnsavedChanges());
    EXPECT_EQ(StoredHoldings(), Holdings(*DataBaseManager::GetSceneData()));
}

} // namespace
