#pragma once

#include "HudJourney.h"
#include "battle/AttackManager.h"
#include "core/windows/UIManager.h"
#include "engine/ui/Screen.h"

/// A journey that fights battles by taps.
class BattleJourney : public HudJourney {
protected:
    using HudJourney::HudJourney;

    /// Signs out by the settings, once the base has been entered.
    void SignOut() {
        driver.UntilGone("#SceneEnteringWindow", 20);
        UIManager::CloseAllMenus();
        driver.Tap("#Settings");
        driver.Until("#SettingsWindow");
        driver.Wait(0.3f);
        driver.Tap("#LogoutButton");
        driver.Tap("#ConfirmLogoutButton");
        driver.Until("#SignIn");
    }

    /// A hall of level 4, figments of one kind and three challenges, and gold for a few matches.
    static Json Army(int figments, int gold = 1000, int attacks = 3) {
        Json members = {{"resources", {{"gold", gold}, {"elixir", 0}, {"intGold", gold}, {"intElixir", 0}}},
                        {"attackData", {{"numOfAttacks", attacks}, {"minsTillAttack", 300}, {"enemiesSeen", 0}}}};
        members["troops"] = Json::array();
        if (figments > 0)
            members["troops"].push_back({{"quantity", figments}, {"itemId", 1}, {"spineSkin", "default"}});
        return members;
    }

    void ArrangeArmy(int figments = 10, int gold = 1000) { Arrange(4, ReadyForChallenges(), Army(figments, gold)); }

    /// Another child of the server, to be found by the challenge: a hall of level 4 among stores of gold and elixir,
    /// no defences, and an army and a challenge for a revenge.
    void ArrangeDefender(const std::string& name, int gold, int elixir) {
        server->AddPlayer({.username = name, .password = Password});
        player = name;
        Json members = {{"resources", {{"gold", gold}, {"elixir", elixir}, {"intGold", gold}, {"intElixir", elixir}}}};
        members["buildings"] = Json::array();
        int id = 0;
        for (const auto [itemId, x, z] : {std::tuple{Constants::ViziduVuziId, 20, 20},
                                          {Constants::TaleWeaverId, 26, 26},
                                          {Constants::ZodevStorageId, 16, 20},
                                          {Constants::RidiravurevTankId, 24, 20}})
            members["buildings"].push_back({{"instanceId", ++id},
                                            {"itemId", itemId},
                                            {"posX", x},
                                            {"posZ", z},
                                            {"level", itemId == Constants::ViziduVuziId ? 4 : 1}});
        members["troops"] = {{{"quantity", 10}, {"itemId", 1}, {"spineSkin", "default"}}};
        members["attackData"] = {{"numOfAttacks", 2}, {"minsTillAttack", 300}, {"enemiesSeen", 0}};
        ChangeStoredBase(members);
        player = Username;
    }

    /// The battle's base is built and uncovered.
    void AwaitBattle() {
        driver.Until("#AttackOverlayWindow", 20);
        driver.UntilGone("#SceneEnteringWindow", 10);
    }

    /// Through the challenge window, at its own difficulty unless one is given.
    void FindAHaven(int difficulty = 0) {
        driver.Tap("#Challenge");
        driver.Until("#MatchmakingWindow");
        if (difficulty > 0) driver.Tap(fmt::format("#Diff{}", difficulty));
        driver.Tap("#AttackButton");
        AwaitBattle();
    }

    /// From the result window home, and into the attack log's own attacks, the last one first.
    void OpenOwnAttacks() {
        driver.Tap("#HomeButton");
        driver.Until("#GameOverlayWindow", 20);
        driver.UntilGone("#SceneEnteringWindow", 20);
        UIManager::CloseAllMenus();
        driver.Tap("#AttackLog");
        driver.Until("#AttackLogWindow");
        driver.Tap("#AttackButton");
        driver.Until("#Log1", 10);
    }

    /// Cells in sight and clear of the panels where the battle lets a unit land.
    std::vector<std::pair<int, int>> FreeCells() {
        std::vector<std::pair<int, int>> cells;
        const auto* fight = AttackManager::instance->Fight();
        const Vector2 size = Screen::Size();
        for (int x = -4; x < 48; ++x) {
            for (int z = -4; z < 48; ++z) {
                if (!fight->CanDeployAt({x + 0.5f, 0, z + 0.5f})) continue;
                try {
                    const Vector2 point = driver.LocateCell(float(x), float(z));
                    if (point.x > size.x * 0.3f && point.x < size.x * 0.7f && point.y > size.y * 0.25f &&
                        point.y < size.y * 0.7f)
                        cells.emplace_back(x, z);
                } catch (const Driver::Failure&) {
                }
            }
        }
        return cells;
    }

    /// Chooses the card, and places so many of its units by taps on the ground, spread over the free cells.
    void Deploy(const std::string& card, int count) {
        driver.Tap(card);
        const auto cells = FreeCells();
        ASSERT_FALSE(cells.empty());
        // A unit that stands on a cell takes the next tap there, so each round waits for the last to walk off.
        for (int placed = 0; placed < count; ++placed) {
            const auto [x, z] = cells[placed % cells.size()];
            driver.TapCell(x, z);
            if ((placed + 1) % cells.size() == 0) driver.Wait(1.5f);
        }
    }
};
