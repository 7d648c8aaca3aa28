#pragma once

#include "engine/runtime/Templates.h"
#include "engine/runtime/Time.h"
#include "server/store/Database.h"
#include "server/store/Points.h"
#include "support/BaseJourney.h"

/// A journey that works the HUD and the option bar.
class HudJourney : public BaseJourney {
protected:
    using BaseJourney::BaseJourney;

    /// The clan hall, whose option bar is the road to teams.
    static constexpr int ClanHallId = 6;

    /// A stock for Arrange(), for a player who has seen the hints on building and upgrading.
    static Json Stock(int gold, int elixir) {
        return {{"resources", {{"gold", gold}, {"elixir", elixir}, {"intGold", gold}, {"intElixir", elixir}}},
                {"queues", {{"build_help", 1}, {"upgradebuilding_help", 1}}}};
    }

    /// What a base must have before it may challenge anyone: a figment pool, a Hatch and a Grumbol.
    static std::vector<ItemData> ReadyForChallenges() {
        return {{.itemId = Constants::FigmentPoolId, .posX = 10, .posZ = 10},
                {.itemId = Constants::HatchId, .posX = 4, .posZ = 16},
                {.itemId = Constants::GrumbolId, .posX = 16, .posZ = 4}};
    }

    /// Taps the item, and lets its buttons appear.
    void Select(const Item& item) {
        const Vector3 middle = item->GetCenterPosition();
        driver.TapAt(driver.LocateCell(middle.x - 0.5f, middle.z - 0.5f));
        driver.Until("#ItemOptionsWindow", 1);
        driver.Wait(0.8f);
        ASSERT_EQ(SceneItems::Live().selectedItem, item);
    }

    /// Points of this fortnight, stored beside the running server.
    void Score(const std::string& username, int points) {
        server::Database database(folder / "server" / server::Database::FileName);
        database.Transact([&] {
            const auto id = database.Value<std::string>("SELECT id FROM players WHERE username = ?", username);
            server::AddPoints(database, id.value(), points, Time::Wall());
        });
    }

    void Press(const std::string& target) {
        driver.Tap(target);
        driver.Wait(0.6f);
    }

    void OpenTeams() {
        Select(Find(ClanHallId));
        Press("#Clan");
        driver.Until("#ClanWindow");
        driver.Wait(0.5f);
    }

    /// Stands in for a window that the game may not have, so that the button to it is shown.
    static void Provide(const std::string& window) { Templates::Register<WindowScript>(window, ""); }

    /// At both of the usual sizes, the smaller 1024 wide and this high.
    void Snapshots(const std::string& name, int smallHeight = 768) {
        if (!std::getenv("QUILLHAVEN_SHOTS")) return;
        Snapshot(name);
        driver.Resize(1024, smallHeight);
        driver.Wait(0.1f);
        Snapshot(name + "-small");
        driver.Resize(1024, 600);
        driver.Wait(0.1f);
        Snapshot(name + "-1024x600");
        driver.Resize(1920, 1080);
        driver.Wait(0.1f);
    }
};
