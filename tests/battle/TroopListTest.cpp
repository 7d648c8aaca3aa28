/*
 * Checks the row of troop cards in its uses: choosing units for a battle, picking research in the
 * lab, and listing what an attack used up. Each test signs in with the player data it needs,
 * renders entries into a TroopList and reads the resulting cards. The list offers them in two
 * ways, in drawing order through Cards() and by a key of item id and skin through CardDict(), and
 * the two differ when a key repeats. The tooltip texts are checked apart, without a session.
 */
#include "battle/cards/TroopList.h"
#include "battle/RegisterBattle.h"
#include "battle/log/AttackLogWindowScript.h"
#include "core/Session.h"
#include "engine/runtime/Templates.h"
#include "engine/text/Numbers.h"
#include "state/SceneState.h"
#include "state/heroes/HeroManager.h"
#include "support/BaseCounters.h"
#include "support/ModelTest.h"

using testing::ElementsAre;

namespace {

constexpr int Ko = 1, Pip = 2, Snatch = 3, Cinder = 11;

struct Cards : ModelTest {
    Cards() {
        RegisterBattle();
        list = Object::Create("List")->Add<TroopList>();
    }

    // Collects the keys in the dictionary's own order, which the ElementsAre check relies on.
    static std::vector<std::string> Keys(const TroopList& cards) {
        std::vector<std::string> keys;
        for (const auto& [key, card] : cards.CardDict()) keys.push_back(key);
        return keys;
    }

    Ref<TroopList> list;
};

TEST_F(Cards, UnitsGetOneCardEachAndAreFoundByKey) {
    SignIn();
    // Five entries make four cards, as item 0 gets none, and three keys, as the first and last
    // entry share "3-default".
    list->RenderTroops(std::vector<TroopData>{{.quantity = 2, .itemId = Snatch, .spineSkin = "default"},
                                              {.quantity = 1, .itemId = Snatch, .spineSkin = "striped"},
                                              {.quantity = 5, .itemId = 0, .spineSkin = "default"},
                                              {.quantity = 1, .itemId = Cinder, .spineSkin = "1"},
                                              {.quantity = 4, .itemId = Snatch, .spineSkin = "default"}},
                       true);
    const auto cards = list->Cards();
    ASSERT_EQ(cards.size(), 4u) << "no card for item 0";
    EXPECT_THAT(Keys(*list), ElementsAre("11-1", "3-default", "3-striped"));
    // Both Snatch cards stay in the row, but the key now leads to the one with 4 units, at index
    // 3.
    EXPECT_EQ(list->GetTroopButton(Snatch, "default"), cards[3]) << "the later entry of a key takes it";
    EXPECT_EQ(cards[0]->quantity, 2);
    EXPECT_TRUE(cards[2]->isHero) << "a pet gets a hero card";
    // The pet's item id 11 turns into hero id 10011.
    EXPECT_EQ(cards[2]->heroTroopData->heroId, 10011);
    EXPECT_THROW(list->GetTroopButton(Ko, "default"), std::out_of_range);

    // Goes by item id alone and marks the first match in drawing order, not the card that the key
    // leads to.
    list->HighlightTroopById(Snatch);
    EXPECT_TRUE(cards[0]->Arrow->IsActive());
    EXPECT_FALSE(cards[3]->Arrow->IsActive()) << "only the first";

    list->ClearAll();
    EXPECT_TRUE(list->CardDict().empty());
    EXPECT_TRUE(list->Cards().empty());
}

TEST_F(Cards, APlaceableCardIsHighlightedOnlyWhileUnitsAreLeft) {
    SignIn();
    list->RenderTroops(std::vector<TroopData>{{.quantity = 0, .itemId = Ko, .spineSkin = "default"},
                                              {.quantity = 0, .itemId = Pip, .spineSkin = "default"}},
                       true);
    // With no units on either card there is nothing to place, so no arrow may show.
    list->HighlightPlacableTroop();
    for (const auto& card : list->Cards()) EXPECT_FALSE(card->Arrow->IsActive());
    list->RenderTroops(std::vector<TroopData>{{.quantity = 3, .itemId = Pip, .spineSkin = "default"}}, false);
    list->HighlightPlacableTroop();
    EXPECT_TRUE(list->Cards().back()->Arrow->IsActive());

    list->DisableAll();
    for (const auto& card : list->Cards()) EXPECT_FALSE(card->OnClickButton->IsInteractable());
}

TEST_F(Cards, AResearchCardSaysWhyItCannotBePressed) {
    // Ko is at its top level, Pip needs a lab of level 2 for its third, Snatch is free to research.
    SignIn({{"troopLevels", {{"1", 7}, {"2", 2}}}, {"resources", {{"elixir", 100}, {"intElixir", 100}}}});
    // Level 1 is what holds Pip back: it stands at level 2 and its third needs a lab of level 2.
    BaseCounters().labLvl = 1;
    BaseCounters().barracksLvl = 5;
    // Set before rendering, so that the cards come up as research cards with a price or a reason
    // in place of a quantity.
    list->isLab = true;
    list->RenderTroops(Items::AllTroops().list, true);
    // The catalogue's own entries are keyed by the bare id, "1" and not "1-default". at() throws
    // when a card is missing, which fails the test at that point.
    const auto card = [&](int id) { return list->CardDict().at(std::to_string(id)); };

    EXPECT_EQ(card(Ko)->Amount->Text(), "MAX LVL");
    EXPECT_EQ(card(Ko)->Amount->GetText("color"), "#ffeb04");
    EXPECT_EQ(card(Pip)->Amount->Text(), "Lvl 2");
    // The sign-in names no level for Snatch, so the next one to research is level 2.
    const int price = int(Items::GetTroop(Snatch)->GetLevel(2).researchCost);
    EXPECT_EQ(card(Snatch)->Amount->Text(), FormatN0(price));
    EXPECT_EQ(card(Snatch)->Amount->GetText("color"), "#ff0000") << "red while the elixir is short";
    for (const int disabled : {Ko, Pip}) EXPECT_FALSE(card(disabled)->OnClickButton->IsInteractable()) << disabled;
    // Too little elixir only turns the price red; unlike a level limit, it leaves the button
    // usable.
    EXPECT_TRUE(card(Snatch)->OnClickButton->IsInteractable());
    EXPECT_TRUE(card(Ko)->CostBar->IsActive()) << "the lab's cards keep the reason in sight";
}

TEST(ToolTips, NameEverySpellAndHeroType) {
    EXPECT_EQ(ToolTipHelper::GetHeroType(Common::HeroType::Pet),
              "PETS can evolve and reach higher levels than heroes!");
    EXPECT_EQ(ToolTipHelper::GetSpellType(Common::SpellType::None), "");
    // None gives an empty text, so a spell without an entry of its own would show up here as "".
    for (const auto spell :
         {Common::SpellType::Lightning, Common::SpellType::Fire, Common::SpellType::Freeze, Common::SpellType::Rage})
        EXPECT_NE(ToolTipHelper::GetSpellType(spell), "");
}

} // namespace

TEST_F(Cards, ALogRowShowsTheAttackersAvatarAmongTheUnitsUsed) {
    // The viewer wears 1 and 1, the attacker 3 and 5, so a mix-up of the two, or of head and body,
    // changes the result.
    SignIn({{"avatar", {{"head", "head 1"}, {"body", "body 1"}}}});
    AvatarData attacker;
    attacker.head = "head 3";
    attacker.body = "body 5";
    const auto row = Templates::Create<AttackLogItemCtrl>("AttackLogItem", Object::Create("Log"));
    row->SetAvatar(attacker);
    row->SetExpendedTroops({TroopData::ForHero(100, 10000), {.quantity = 4, .itemId = Ko, .spineSkin = "default"}});
    Settle();

    const auto avatarCards = row->GetObject().Require("TroopsExpended").Get<TroopList>()->Cards();
    // heroTroopData is tested first because a plain troop's card, like that of Ko here, need not
    // have any.
    const auto avatar = std::ranges::find_if(avatarCards, [](const auto& card) {
        return card->heroTroopData && HeroManager::isAvatarId(card->heroTroopData->heroId);
    });
    // Has to be an ASSERT: the next line dereferences the iterator, which must not be the end.
    ASSERT_NE(avatar, avatarCards.end());
    const AvatarThumb& look = *(*avatar)->TroopThumb->AvatarThumbnail;
    EXPECT_EQ(look.Wearing(true), "avatartext-3") << "the attacker's head, not the viewer's";
    EXPECT_EQ(look.Wearing(false), "avatartext-5");
}
