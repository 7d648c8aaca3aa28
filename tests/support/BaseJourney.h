#pragma once

#include "core/Session.h"
#include "core/windows/UIManager.h"
#include "engine/json/Records.h"
#include "engine/ui/Screen.h"
#include "engine/world/Camera.h"
#include "gamedata/SceneData.h"
#include "scene/SceneItems.h"
#include "scene/SceneManager.h"
#include "scene/items/BaseItemScript.h"
#include "state/DataBaseManager.h"
#include "state/SceneState.h"
#include "state/catalogue/Items.h"
#include "support/Journey.h"

/// A journey on a base that the test lays out itself, with nothing in the way of the first tap.
class BaseJourney : public Journey {
protected:
    using Journey::Journey;

    using Item = Ref<BaseItemScript>;

    /// A hall of this level at (20, 20), a hut, and these.
    void Arrange(int hallLevel, std::vector<ItemData> others = {}, Json members = Json::object()) {
        AddPlayer();
        LayOut(hallLevel, std::move(others), std::move(members));
    }

    /// The same for the base of `player`, who is on the server already.
    void LayOut(int hallLevel, std::vector<ItemData> others = {}, Json members = Json::object()) {
        others.push_back({.itemId = Constants::ViziduVuziId, .posX = 20, .posZ = 20, .level = hallLevel});
        others.push_back({.itemId = Constants::TaleWeaverId, .posX = 26, .posZ = 26});
        for (int number = 0; const ItemData& item : others) {
            members["buildings"].push_back({{"instanceId", item.instanceId ? item.instanceId : ++number},
                                            {"itemId", item.itemId},
                                            {"spineSkin", item.spineSkin},
                                            {"posX", item.posX},
                                            {"posZ", item.posZ},
                                            {"level", item.level},
                                            {"buildPointsRemaining", item.buildPointsRemaining},
                                            {"resourcesToCollect", item.resourcesToCollect}});
        }
        if (!members.contains("troops")) members["troops"] = Json::array();
        ChangeStoredBase(members);
    }

    /// Signs in, with the day's boxes kept away unless they are wanted, and the first-time hints already seen.
    void Enter(bool withBoxes = false) {
        KeepDailyBoxesAway(!withBoxes);
        Play();
        driver.Wait(1);
        UIManager::CloseAllMenus();
    }

    /// Saves, and builds the base anew from what the server has.
    void Reload() {
        SceneManager::EnterNormalMode();
        ASSERT_TRUE(driver.WaitUntil([] { return bool(SceneItems::Live().GetViziduVuzi()); }));
    }

    static Item Find(int itemId) { return SceneItems::Live().FindOneItemById(itemId); }

    /// Where an item is drawn on the screen, from the ground at its front up to the top of its art.
    static Rect DrawnRect(const BaseItemScript& item) {
        const Camera& camera = *Camera::Main();
        const auto pixel = [&](Vector3 world) {
            const Vector2 up = camera.WorldToScreen(world);
            return Vector2{up.x, Screen::Size().y - up.y};
        };
        const Vector3 corner = item.GetPosition(), size = item.GetSize();
        const float left = pixel(corner + Vector3{0, 0, size.z}).x, right = pixel(corner + Vector3{size.x, 0, 0}).x;
        const float foot = pixel(corner).y;
        const float tip =
            pixel(item.GetObject().WorldPosition() + item.ArtOrigin()).y - item.ArtHeight() * camera.PixelsPerUnit();
        return {left, tip, right - left, foot - tip};
    }

    /// Everything that a reload must give back. Instance ids are left out: an unfinished building gets a new one.
    static Json Summary() {
        std::multiset<std::string> buildings;
        for (const auto& item : SceneItems::Live().itemInstances.Values())
            buildings.insert(Describe(item->ToItemData()));
        const SceneState& counters = Session::Read<SceneState>();
        auto amounts = counters.buildingAmounts;
        std::erase_if(amounts, [](const auto& entry) { return entry.second == 0; });
        return {{"buildings", buildings},
                {"amounts", amounts},
                {"stocks", {counters.numberOfGoldInStorage, counters.numberOfElixirInStorage, counters.gameClock}},
                {"counts",
                 {counters.totalBuildingCount, counters.totalWallCount, counters.barracksCount, counters.labCount}},
                {"army", {counters.totalTroopCount, counters.totalTroopQuantity, counters.totalTroopQueued}},
                {"capacities", {counters.goldStorageCapacity, counters.elixirStorageCapacity, counters.troopCapacity}}};
    }

    /// The buildings and stocks of a record of the base, in the form of the Summary's.
    static Json Holdings(const SceneData& base) {
        std::multiset<std::string> buildings;
        for (const ItemData& record : base.buildings) buildings.insert(Describe(record));
        return {{"buildings", buildings}, {"stocks", {base.GetGold(), base.GetElixir(), base.gameClock}}};
    }

    /// The Holdings() of the server's copy of the base.
    Json StoredHoldings() const {
        const auto base = ReadTyped<SceneData>(ToText(StoredBase()), true);
        if (!base) throw Driver::Failure("the server's copy of the base cannot be read");
        return Holdings(*base);
    }

    /// The server's records of one kind of building, after a save.
    std::vector<Json> Saved(int itemId) {
        bool answered = false;
        DataBaseManager::SendUpdate([&](bool) { answered = true; });
        EXPECT_TRUE(driver.WaitUntil([&] { return answered; }));
        std::vector<Json> records;
        for (const Json base = StoredBase(); const Json& building : base.at("buildings"))
            if (building.at("itemId") == itemId) records.push_back(building);
        return records;
    }

    std::vector<std::pair<int, int>> SavedCells(int itemId) {
        std::vector<std::pair<int, int>> cells;
        for (const Json& record : Saved(itemId)) cells.emplace_back(record.at("posX"), record.at("posZ"));
        return cells;
    }

private:
    static std::string Describe(const ItemData& record) {
        // A hut's level is only its number among the huts.
        const bool hut = Items::GetKeyBuildingType(record.itemId) == Common::KeyBuildingType::BuildingHut;
        return fmt::format("{} at {},{} level {} to go {} holds {}", record.itemId, record.posX, record.posZ,
                           hut ? 0 : record.level, record.buildPointsRemaining, record.resourcesToCollect);
    }
};
