#include "HudJourney.h"
#include "api/Attack.h"
#include "battle/AttackManager.h"
#include "battle/hud/AttackOverlayWindowScript.h"
#include "engine/ui/Screen.h"

namespace {

class Battle : public HudJourney {
protected:
    /// A player with a hall of level 4, ten Ko and three challenges, who can pay for a few matches.
    void ArrangeArmy(int figments = 10, int gold = 1000) {
        Json members = {{"resources", {{"gold", gold}, {"elixir", 0}, {"intGold", gold}, {"intElixir", 0}}},
                        {"attackData", {{"numOfAttacks", 3}, {"minsTillAttack", 300}, {"enemiesSeen", 0}}},
                        {"troops", {{{"quantity", figments}, {"itemId", 1}, {"spineSkin", "default"}}}}};
        Arrange(4, {{.itemId = Constants::FigmentPoolId, .posX = 10, .posZ = 10}}, members);
    }

    void FindAHaven() {
        driver.Tap("#Challenge");
        driver.Until("#MatchmakingWindow");
        driver.Tap("#AttackButton");
        driver.Until("#AttackOverlayWindow", 20);
        driver.UntilGone("#SceneEnteringWindow", 10);
    }

    /// Cells in sight where the battle lets a unit land, nearest to the middle of the view first.
    std::vector<std::pair<int, int>> FreeCells() {
        std::vector<std::pair<int, int>> cells;
        const auto* fight = AttackManager::instance->Fight();
        for (int x = -4; x < 48; ++x) {
            for (int z = -4; z < 48; ++z) {
                if (!fight->CanDeployAt({x + 0.5f, 0, z + 0.5f})) continue;
                try {
                    // Clear of the panels along the edges.
                    const Vector2 point = driver.LocateCell(float(x), float(z));
                    const Vector2 size = Screen::Size();
                    if (point.x > size.x * 0.3f && point.x < size.x * 0.7f && point.y > size.y * 0.25f &&
                        point.y < size.y * 0.7f)
                        cells.emplace_back(x, z);
                } catch (const Driver::Failure&) {
                }
            }
        }
        return cells;
    }

    /// Places units of a card, by taps as a child would.
    void Deploy(const std::string& card, int count) {
        driver.Tap(card);
        const auto cells = FreeCells();
        ASSERT_GE(cells.size(), size_t(count));
        for (int placed = 0; placed < count; ++placed)
            driver.TapCell(cells[placed * cells.size() / count].first, cells[placed * cells.size() / count].second);
    }
};

TEST_F(Battle, ItsReplayEndsAsTheAttackDid) {
    ArrangeArmy();
    Enter();
    FindAHaven();
    Show("battle-countdown");
    Deploy("Ko", 6);
    driver.Wait(8);
    Show("battle-fight");
    driver.Wait(60);
    Show("battle-later");
    driver.Until("#ResultWindow", 200);
    Show("battle-result");
    const AttackRecord sent = AttackManager::instance->Record();
    driver.Tap("#HomeButton");
    driver.Until("#GameOverlayWindow", 20);
    driver.UntilGone("#SceneEnteringWindow", 20);
    UIManager::CloseAllMenus();
    driver.Tap("#AttackLog");
    driver.Until("#AttackLogWindow");
    driver.Tap("#AttackButton");
    driver.Wait(1);
    Show("battle-log");
    driver.Tap("#Log1/ReplayButton");
    driver.Until("#ReplayOverlayWindow", 20);
    driver.UntilGone("#SceneEnteringWindow", 20);
    driver.Wait(20);
    Show("battle-replay");
    driver.Until("The replay is over", 240);
    Show("battle-replay-over");
    EXPECT_EQ(AttackManager::instance->Record().percentDamage, sent.percentDamage);
    EXPECT_EQ(AttackManager::instance->Record().numberOfStars, sent.numberOfStars);
    EXPECT_EQ(AttackManager::instance->Record().goldGained, sent.goldGained);
}

TEST_F(Battle, ASkipCostsGoldAndTheCountdownAndTheFirstFigmentSpendOneChallenge) {
    ArrangeArmy(10, 1000);
    Enter();
    FindAHaven();
    EXPECT_EQ(SceneState::numberOfGoldInStorage, 1000 - 110) << "the match cost at level 4";
    driver.Tap("#NextButton");
    driver.Until("#AttackOverlayWindow", 20);
    driver.UntilGone("#SceneEnteringWindow", 10);
    EXPECT_EQ(SceneState::numberOfGoldInStorage, 1000 - 110 - 110);
    EXPECT_EQ(DataBaseManager::GetAttackData().numOfAttacks, 3) << "a skip spends no challenge";

    driver.Wait(31);
    EXPECT_TRUE(AttackManager::instance->IsStarted()) << "the countdown has run out";
    EXPECT_EQ(DataBaseManager::GetAttackData().numOfAttacks, 2);
    Deploy("Ko", 2);
    EXPECT_EQ(DataBaseManager::GetAttackData().numOfAttacks, 2) << "the first figment does not start it again";
    EXPECT_NEAR(AttackManager::instance->Record().attackStartSeconds, 29, 0.1);
    driver.Tap("#HomeButton");
    driver.Until("#ResultWindow", 5);
    EXPECT_EQ(SavedBase()["attackData"]["numOfAttacks"], 2);
}

} // namespace
