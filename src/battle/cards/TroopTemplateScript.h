#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "hud/thumbnails/AssetThumbnail.h"
#include "records/Common.h"
#include "records/TroopCollection.h"
#include "records/TroopData.h"

class FeatureGateButton;

/// One card of a figment, hero, pet or spell (TroopCard.qml, HeroCard.qml). The same card trains a figment in the
/// Hatch, shows the army, offers a research in the lab and deploys a unit in a battle: which it does is set by the
/// fill that it is given. A card without a shade, as in the lab, keeps its price in sight when it is disabled, so that
/// the reason ("MAX LVL", the lab level it needs) can be read.
class TroopTemplateScript : public Element {
public:
    /// What a tap on the card does: train, research, place the unit in a battle, or describe it.
    enum class Use { Unit, Train, Research, Deploy };

    static constexpr auto LockedMessage = "Unlock this asset in Single Player!";

    /// A figment to train: `unlocked` when the Hatch has reached `barracksLevelRequired`.
    void SetTrainTroopData(const TroopCollection::ItemData& troop, int cost, bool unlocked, int barracksLevelRequired);
    /// A unit of the army or of a battle; heroes and pets go on to SetHeroData.
    void SetTroopData(const TroopData& entry, const TroopCollection::ItemData& troop);
    void SetHeroData(const TroopData& entry, const TroopCollection::ItemData& troop);
    /// A figment to research, at its current level, with the price of the next.
    void SetResearchData(const TroopCollection::ItemData& troop);

    void OnClick();
    /// The unit that the next tap on the battlefield places.
    void SelectTroop(bool showWarnings = true);
    void DeselectTroop();
    void HighlightTroop(bool on);
    /// After each placement: the count left, and what the card is good for now.
    void UpdateButton();
    void DisableButton();
    void ClickShade();
    void ResearchTroop();
    void ShowTroopInfo();
    void OpenSkinWindow();
    void ChangeSkin(const std::string& skin);
    /// The price, white when it can be paid and red when not; "MAX LVL" and such in yellow.
    void SetAmount(const std::string& text, std::optional<Color> color = std::nullopt);

    int TroopId = -1;
    int Cost = 0;
    std::string skinName = "default";
    int quantity = 0;
    bool unlocked = true;
    bool selected = false;
    std::string message = LockedMessage;
    bool isHero = false;
    int spellQuant = 0;
    Common::SpellType spellType = Common::SpellType::None;
    std::string analytics_id;
    std::optional<TroopData> heroTroopData;
    const TroopCollection::ItemData* FullItemData = nullptr;
    /// Whether the card keeps a shade for when it is disabled; the lab's cards do not.
    bool hasShade = true;
    Use use = Use::Unit;

    Child<Button> OnClickButton{this, ""};
    Child<Label> Name{this, "Name"};
    Child<AssetThumbnail> TroopThumb{this, "TroopThumb"};
    Child<Label> lvl{this, "Lvl"};
    Child<Label> Amount{this, "Amount"};
    Child<Object> CostBar{this, "CostBar"};
    Child<Object> Arrow{this, "Arrow"};
    Child<Element> Shade{this, "Shade"};
    Child<Button> ChangeSkinButton{this, "ChangeSkin"};
    Child<Button> infoBtn{this, "InfoButton"};
    /// Only the hero card has these.
    Ref<Object> HeroContent;
    Ref<Object> HeroSpellContent;
    Ref<Image> heroTypeImg;
    Ref<Image> spellIconImg;
    Ref<Image> spellIconImg2;

protected:
    void OnAttach() override;

private:
    void ShowSpellIcon(Common::SpellType spell);
    void LoopAnimation(const std::string& animation);

    Ref<FeatureGateButton> featureGate;
};
