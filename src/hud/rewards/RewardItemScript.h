#pragma once

#include "engine/ui/Button.h"
#include "hud/prices/RArozCost.h"
#include "hud/thumbnails/AssetThumbnail.h"

struct HeroLevel;
struct HeroStats;

/// The tile that presents one reward, box, hero or pet (RewardItem.qml): its picture on the colour of its tier, with a
/// count or a price. What a click does is up to its owner, who sets `Onclick`.
class RewardItemScript : public Button {
public:
    void SetItemInfo(RewardPtr shown, int index = 0);
    void SetItemInfo(const RewardBoxData& box);
    /// A piece is a hero's head or costume on its own.
    void SetHeroInfo(const HeroStats& stats, HeroLevel& level, bool isPiece, bool isHead);
    /// Takes the place of the count. An owned reward can no longer be clicked.
    void SetPrice(int price, bool isOwned, bool canAfford, Common::Resource costResource);
    void SetRArozCost(int cost);
    /// Lights the tile up in its tier's colour.
    void SetGlow();

    /// Null while a box or a whole hero is shown.
    RewardPtr reward;
    int rewardIndex = 0;
    std::function<void()> Onclick;
    /// The shop card around the tile. It is hidden when it offers a piece of a hero who is not in the roster.
    Ref<Object> subCategoryItem;
    Child<AssetThumbnail> RewardThumb{this, "RewardThumb"};

private:
    void OnAttach() override;
    void Reset(int tier);
    void SetTierInfo(int tier);
    void ShowCount(const std::string& text, const std::string& icon, Color color);
    void FindHeroOfPiece();

    Child<Image> heroType{this, "HeroType"};
    Child<Image> spellType{this, "SpellType"};
    Child<Element> progressIndicator{this, "HeroProgress"};
    Child<SkeletonView> rewardGlow{this, "RewardGlow"};
    Child<Label> countInfo{this, "CountInfo"};
    Child<RArozCost> coinInfo{this, "CoinInfo"};
};
