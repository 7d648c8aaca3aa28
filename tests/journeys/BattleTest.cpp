/*
 * Plays battles by taps and compares the record that AttackManager keeps with the figures on
 * screen, the attack log and the replay. A battle is entered by FindAHaven before
 * AttackManager::instance is read, and the result window must be up before OpenOwnAttacks leads to
 * the log. A replay keeps its own record behind the same instance, so the attack's results are
 * copied before the way home. The last two tests check the layout of the cards and of the intro
 * bubble instead.
 */
#include "BattleJourney.h"
#include "api/Attack.h"
#include "battle/AttackManager.h"
#include "battle/cards/TroopTemplateScript.h"
#include "battle/hud/AttackOverlayWindowScript.h"
#include "core/Session.h"
#include "engine/text/Numbers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Screen.h"
#include "state/catalogue/Items.h"

namespace {

using Battle = BattleJourney;

/// The lit stars of the damage panel.
int LitStars() {
    int lit = 0;
    const Object& hud = AttackOverlayWindowScript::instance->GetObject();
    // A comparison counts as 1 when it holds, so two stars with the icon "star" and one without
    // add up to 2, the same scale as numberOfStars.
    for (const char* star : {"StarLeft", "StarCentre", "StarRight"})
        lit += hud.Require(star).Get<Image>()->Icon() == "star";
    return lit;
}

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
    // A copy and not a reference, because the same call returns the replay's tally further down,
    // and the replay would then be compared with itself.
    const AttackRecord sent = AttackManager::instance->Record();
    OpenOwnAttacks();
    driver.Wait(1);
    Show("battle-log");
    // The server scores the attack by playing it again, and finds what the game did.
    ASSERT_FALSE(Attack::Read().logData.attacks.empty());
    // The log holds its newest attack first, so the front entry is the battle just fought, the one
    // that #Log1 replays below.
    const AttackRecord& stored = Attack::Read().logData.attacks.front();
    EXPECT_EQ(stored.numberOfStars, sent.numberOfStars);
    EXPECT_EQ(stored.percentDamage, sent.percentDamage);
    EXPECT_EQ(stored.goldGained, sent.goldGained);
    EXPECT_EQ(stored.elixirGained, sent.elixirGained);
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

    driver.Tap("#WatchAgainButton");
    driver.Until("#ReplayOverlayWindow", 20);
    // The closing words of the first run must vanish first; otherwise the wait for them would be
    // met at once and the old tally compared again.
    driver.UntilGone("The replay is over", 5);
    driver.Until("The replay is over", 240);
    EXPECT_EQ(AttackManager::instance->Record().percentDamage, sent.percentDamage) << "watched again, the same";
    EXPECT_EQ(AttackManager::instance->Record().numberOfStars, sent.numberOfStars);
}

TEST_F(Battle, TheHudShowsTheDamageTheStarsAndTheLootAsTheBaseFallsAndSoDoesItsReplay) {
    // A haven without defences, whose hall and stores fall to the figments whatever they meet first.
    constexpr auto Defender = "QuietFox7";
    ArrangeDefender(Defender, 5000, 5000);
    ArrangeArmy(30);
    Enter();
    FindAHaven(2);
    const AttackRecord& record = AttackManager::instance->Record();
    ASSERT_EQ(record.defenderUsername, Defender);
    ASSERT_GT(record.goldAvailable, 0);
    EXPECT_EQ(driver.TextOf("#EnemyInfo/Gold"), FormatN0(record.goldAvailable));
    const auto over = [] { return AttackManager::instance->IsOver(); };
    // Read on the frame on which the battle's score changed, as the child sees it.
    const auto expectScoreShown = [&](const std::string& when) {
        // The enemy's panel shows what is left and not what was taken: with 900 gold available and
        // 200 gained it must read 700. The record is a live reference, so each call checks the
        // score of its own moment.
        EXPECT_EQ(driver.TextOf("#OverallPercentage"), fmt::format("{}%", record.percentDamage)) << when;
        EXPECT_EQ(LitStars(), record.numberOfStars) << when;
        EXPECT_EQ(driver.TextOf("#EnemyInfo/Gold"), FormatN0(record.goldAvailable - record.goldGained)) << when;
        EXPECT_EQ(driver.TextOf("#EnemyInfo/Elixir"), FormatN0(record.elixirAvailable - record.elixirGained)) << when;
    };
    Deploy("Ko", 30);

    // The end of the battle also stops the wait, so a fight that ends without being caught partway
    // fails at the next line instead of running out the 120 seconds.
    ASSERT_TRUE(driver.WaitUntil([&] { return record.percentDamage > 0 || over(); }, 120));
    ASSERT_FALSE(over()) << "the base fell before the first building was seen to";
    expectScoreShown("the first building down");
    EXPECT_EQ(record.numberOfStars, 0);
    EXPECT_EQ(driver.TextOf("#HomeButton"), "Surrender") << "no star yet";

    // Both a star and some gold are awaited, as either can come before the other, depending on
    // which building the figments meet.
    ASSERT_TRUE(driver.WaitUntil([&] { return (record.numberOfStars > 0 && record.goldGained > 0) || over(); }, 200));
    ASSERT_FALSE(over()) << "no star and no loot on " << record.defenderUsername << ": " << record.percentDamage
                         << "%, " << record.goldGained << " gold";
    expectScoreShown("a star won");
    EXPECT_GT(record.percentDamage, 0);
    EXPECT_GT(LitStars(), 0);
    EXPECT_LT(driver.TextOf("#EnemyInfo/Gold"), FormatN0(record.goldAvailable)) << "the loot left goes down";
    EXPECT_EQ(driver.TextOf("#HomeButton"), "End Battle") << "with a star, leaving is no surrender";
    Snapshots("battle-hud");

    driver.Until("#ResultWindow", 200);
    const AttackRecord sent = record;
    OpenOwnAttacks();
    driver.Tap("#Log1/ReplayButton");
    driver.Until("#ReplayOverlayWindow", 20);

    // The replay counts on a record of its own; the loot taken goes with the damage.
    const AttackRecord& tally = AttackManager::instance->Record();
    const auto replayOver = [this] { return driver.Shows("The replay is over"); };
    // Stops at the first star, while the replay is still running, so the panels are checked
    // partway and not at the final score.
    ASSERT_TRUE(driver.WaitUntil([&] { return tally.numberOfStars > 0 || replayOver(); }, 200));
    ASSERT_FALSE(replayOver());
    EXPECT_EQ(driver.TextOf("#OverallPercentage"), fmt::format("{}%", tally.percentDamage));
    EXPECT_GT(tally.percentDamage, 0);
    EXPECT_EQ(LitStars(), tally.numberOfStars);
    // The replay's loot is worked out from hit points: 300 of 1200 destroyed is 25 percent, and of
    // 402 gold that is 100.5, which the cast cuts to 100. The attacker's panel must then show 100
    // and the enemy's 302.
    const float percent = tally.destroyedHitPoints / tally.totalHitPoints * 100;
    const int taken = int(double(percent) * sent.goldAvailable / 100);
    EXPECT_GT(taken, 0);
    EXPECT_EQ(driver.TextOf("#AttackerInfo/Gold"), FormatN0(taken));
    EXPECT_EQ(driver.TextOf("#EnemyInfo/Gold"), FormatN0(sent.goldAvailable - taken));
    Snapshots("battle-hud-replay");
}

// Follows the gold from 1000 to 890 by the first match and to 780 by the skip, while the
// challenges stay at 3 until the battle starts and then drop to 2 once.
TEST_F(Battle, ASkipCostsGoldAndTheCountdownAndTheFirstFigmentSpendOneChallenge) {
    ArrangeArmy(10, 1000);
    Enter();
    FindAHaven();
    EXPECT_EQ(Session::Read<SceneState>().numberOfGoldInStorage, 1000 - 110) << "the match cost at level 4";
    driver.Tap("#NextButton");
    AwaitBattle();
    EXPECT_EQ(Session::Read<SceneState>().numberOfGoldInStorage, 1000 - 110 - 110);
    EXPECT_EQ(DataBaseManager::GetAttackData().numOfAttacks, 3) << "a skip spends no challenge";

    // No figment is placed during this wait, so the start can come only from the countdown. The
    // record then keeps a start near 29 seconds, which the later Deploy must not move.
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

TEST_F(Battle, EveryCardOfAFullArmyStaysClearOfTheButtonsAtEverySize) {
    Json army = Army(0);
    for (const int id : {1, 2, 3, 4, 5, 6, 8, 10})
        army["troops"].push_back({{"quantity", 2}, {"itemId", id}, {"spineSkin", "default"}});
    Arrange(4, ReadyForChallenges(), army);
    Enter();
    FindAHaven();
    // Strict comparisons, so rectangles that only touch do not overlap: one from 0 to 10 and one
    // that starts at 10 pass.
    const auto overlap = [](Rect a, Rect b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    };
    for (const auto [width, height] : {std::pair{1280, 720}, {1920, 1080}, {1024, 600}}) {
        driver.Resize(width, height);
        driver.Wait(0.1f);
        Snapshot(fmt::format("battle-cards-{}x{}", width, height));
        std::vector<Rect> buttons;
        std::vector<Driver::Control> cards;
        for (const Driver::Control& control : driver.Controls()) {
            if (control.name == "NextButton" || control.name == "HomeButton") buttons.push_back(control.rect);
            if (control.name.starts_with("Card")) cards.push_back(control);
        }
        // The counts come first because the loops below would pass without a single check if the
        // names matched no control.
        ASSERT_EQ(buttons.size(), 2u);
        ASSERT_EQ(cards.size(), 10u) << "the avatar, the pet and eight kinds of figments";
        for (const Driver::Control& card : cards) {
            const Rect& rect = card.rect;
            EXPECT_TRUE(rect.x >= 0 && rect.x + rect.width <= float(width) && rect.y + rect.height <= float(height))
                << card.name << " at " << width << "x" << height;
            for (const Rect& button : buttons)
                EXPECT_FALSE(overlap(rect, button)) << card.name << " at " << width << "x" << height;
            EXPECT_GT(rect.width, 60) << "big enough for a finger";
        }
    }
    driver.Tap("#CardBurrow");
    EXPECT_TRUE(
        AttackOverlayWindowScript::instance->GetObject().Require("CardBurrow").Get<TroopTemplateScript>()->selected);
}

TEST_F(Battle, EveryTauntOfTheContentFitsTheIntroBubble) {
    Arrange(1);
    Enter();
    const auto window = UIManager::ShowWindow("BattleIntroWindow");
    ASSERT_TRUE(window);
    window->GetObject().Require("DefenderMessageContainer").SetActive(true);
    const auto bubble = window->GetObject().Require("DefenderMsg").GetOrAdd<Label>();
    const auto words = window->GetObject().Require("DefenderMsg").Require("Words").GetOrAdd<Label>();
    std::vector<std::string> taunts{Constants::defaultMessage, Constants::vuzadMessage};
    for (const auto* taunt : Items::GetItemsOfType(Common::AvatarItemType::Messages)) taunts.push_back(taunt->name);
    // Two taunts are constants, so more than 5 means that the catalogue gave at least four; an
    // empty catalogue would otherwise go unnoticed.
    ASSERT_GT(taunts.size(), 5u);
    for (const std::string& taunt : taunts) {
        bubble->SetText(taunt);
        // One frame lets the bubble take in the new text before its inner Words label is asked
        // whether it had to cut it.
        driver.Step();
        EXPECT_FALSE(words->GetBool("truncated")) << taunt;
    }
    bubble->SetText(Constants::vuzadMessage);
    window->GetObject().GetOrAdd<Element>()->Set("defenderOpen", true);
    driver.Wait(1);
    Snapshot("taunt-tutorial");
}

} // namespace
