/*
 * Fills a reward tile in stages. SetItemInfo first resets the tile and shows what the reward
 * itself knows; for anything but a consumable it then asks for the full data, which corrects the
 * tier and, for a head or costume, leads on to the hero's details. Tiles are refilled, so each
 * late answer is compared with the current reward. A count and a price in VUviro share one place,
 * and showing either hides the other.
 */
#include "hud/rewards/RewardItemScript.h"

#include "api/endpoints/Callbacks.h"
#include "core/media/SpriteManager.h"
#include "engine/world/Art.h"
#include "hud/prices/Currency.h"
#include "records/RewardBoxData.h"
#include "state/heroes/HeroManager.h"

using Type = Common::RewardType;

namespace {

constexpr int LowestTierSoldForVUviro = 3;
constexpr Color Plain{1, 1, 1, 1};
constexpr Color Owned{0.55f, 0.88f, 0.48f, 1};
constexpr Color TooDear{1, 0.54f, 0.48f, 1};

void ShowIcon(Image& image, const std::string& icon) {
    image.SetIcon(icon);
    image.SetActive(!icon.empty());
}

} // namespace

void RewardItemScript::OnAttach() {
    Button::OnAttach();
    // The action may refill this tile, and so replace itself.
    OnClick.Add(this, [this] { Notify(std::function(Onclick)); });
}

// Hides the parts that only some kinds of content show, so that nothing of the previous content
// stays behind when the next one does not set them.
void RewardItemScript::Reset(int tier) {
    reward = nullptr;
    SetTierInfo(tier);
    for (Element* part :
         std::initializer_list<Element*>{&*heroType, &*spellType, &*progressIndicator, &*countInfo, &*coinInfo})
        part->SetActive(false);
}

void RewardItemScript::SetTierInfo(int tier) {
    Set("tier", Reward::KnownTier(tier));
}

void RewardItemScript::SetItemInfo(RewardPtr shown, int index) {
    // The tier is read before the pointer is moved away on the next line.
    Reset(shown->tier);
    reward = std::move(shown);
    rewardIndex = index;
    if (reward->category == Common::RewardCategory::Consumable && reward->quantity > 0) {
        const auto amount = std::to_string(reward->quantity);
        // A quantity of 50 reads "50%" for a resource percentage and "x50" for other consumables.
        ShowCount(reward->type == Type::ResourcePercent ? amount + "%" : "x" + amount, "", Plain);
    }
    RewardThumb->SetInfoFromReward(reward);
    if (reward->category == Common::RewardCategory::Consumable) return;
    // A sparse reward does not know its tier.
    reward->GetFullRewardData(WhileAlive([this, asked = reward] {
        // The tile may have been given another reward while the request was under way; its answer
        // must not recolour the new one.
        if (reward != asked) return;
        SetTierInfo(reward->tier);
        if (reward->type == Type::Head || reward->type == Type::Costume) FindHeroOfPiece();
    }));
}

void RewardItemScript::FindHeroOfPiece() {
    const auto show = [this, asked = reward](const HeroManager::HeroResponse& hero) {
        if (reward != asked) return;
        // An answer for another id, or without a name, means that there is no hero to show, and
        // the shop card around the tile is hidden if there is one.
        if (hero.stats.id == reward->id && !hero.stats.name.empty())
            SetHeroInfo(hero.stats, *hero.progress, true, reward->type == Type::Head);
        else if (subCategoryItem)
            subCategoryItem->SetActive(false);
    };
    HeroManager::GetHeroProgressAndStats(reward->id, WhileAlive(show));
}

void RewardItemScript::SetItemInfo(const RewardBoxData& box) {
    Reset(box.GetMajorityTier());
    RewardThumb->SetLootBox(box.spineSkin);
    RewardThumb->SetNameIfExists(box.name);
    RewardThumb->Set("description", std::string());
}

void RewardItemScript::SetHeroInfo(const HeroStats& stats, HeroLevel& level, bool isPiece, bool isHead) {
    const bool complete = level.isComplete();
    if (stats.IsPet()) {
        RewardThumb->SetPetSkinById(stats.GetTroopId(), stats.GetEvolution(level.lvl), !complete);
    } else {
        RewardThumb->SetHero(stats.id);
        // GrayOut takes the body first and the head second. A head piece therefore greys the body,
        // and a costume greys the head, whatever the player owns; a whole hero greys the parts
        // that are not owned yet.
        AvatarThumb& avatar = *RewardThumb->AvatarThumbnail;
        if (isPiece)
            avatar.GrayOut(isHead, !isHead);
        else if (!stats.IsAvatar())
            avatar.GrayOut(!level.body, !level.head);
        avatar.ShowAvatarDance(stats.GetIdleAnimation());
    }
    SetTierInfo(stats.tier);
    progressIndicator->Set("head", level.head);
    progressIndicator->Set("body", level.body);
    // Progress shows only for a piece, and only once the player has at least one of the two parts.
    progressIndicator->SetActive(isPiece && (level.head || level.body));
    // An empty icon name makes ShowIcon hide the image, which is how whole heroes go without both
    // icons and pets without a spell icon.
    ShowIcon(*heroType, isPiece ? SpriteManager::GetHeroType(stats.heroType) : "");
    ShowIcon(*spellType, isPiece && !stats.IsPet() ? SpriteManager::GetSpellType(stats.spellType) : "");
}

void RewardItemScript::SetPrice(int price, bool isOwned, bool canAfford, Common::Resource costResource) {
    // `reward` is null for a box, so there the resource alone decides.
    const bool soldForVUviro = costResource == Common::Resource::RAroz ||
                               (reward && reward->tier >= LowestTierSoldForVUviro && !reward->boughtWithVUviro);
    if (isOwned) {
        // Ownership is tested before any price, and clearing the action is what stops the clicks.
        // An owner that sets `Onclick` after this call makes the tile clickable again.
        Onclick = {};
        ShowCount("Owned", "check", Owned);
    } else if (soldForVUviro) {
        // `canAfford` plays no part here, since the price label compares the cost with the balance
        // itself.
        SetRArozCost(price);
    } else {
        ShowCount(std::to_string(price), CurrencyIcon(costResource), canAfford ? Plain : TooDear);
    }
}

void RewardItemScript::ShowCount(const std::string& text, const std::string& icon, Color color) {
    coinInfo->SetActive(false);
    countInfo->SetActive(true);
    countInfo->SetText(text);
    countInfo->Set("icon", icon);
    countInfo->SetColor(color);
}

void RewardItemScript::SetRArozCost(int cost) {
    countInfo->SetActive(false);
    coinInfo->SetActive(true);
    coinInfo->SetPrice(cost);
}

void RewardItemScript::SetGlow() {
    rewardGlow->SetActive(true);
    Skeleton& glow = rewardGlow->GetSkeleton();
    glow.SetData(Art::Skeleton("rewards/glow"));
    // The skin is named after the "tier" property, so the tile must have been given its content
    // before it glows.
    glow.SetSkin(std::to_string(int(GetNumber("tier"))));
    glow.Play("intro", false);
    glow.Queue("idle", true);
}
