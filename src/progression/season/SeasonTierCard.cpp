/*
 * Draws one season reward and keeps the card's look in step with its claim state. Init stores the
 * reward and asks for its full data; when that arrives, Draw picks a view and ChangeCardState then
 * applies the state over it. Rigs and world sprites load later still, so their callbacks first
 * check that the card still holds the reward they were asked for, and fall back to ShowPicture
 * when nothing usable came. A claim is handed to the row, since it covers more than this card.
 */
#include "progression/season/SeasonTierCard.h"

#include "progression/season/SeasonTier.h"
#include "records/Common.h"

using Type = Common::RewardType;

namespace {

/// By the reward's rarity: rare, epic, legendary and beyond.
Color TierColor(int tier) {
    switch (tier) {
    case 2: return Color::Rgb(0x3f88d8);
    case 3: return Color::Rgb(0xa463f2);
    case 4: return Color::Rgb(0xffc53d);
    case 5: return Color::Rgb(0xe8574f);
    // Tier 1 and numbers outside 2 to 5 get this pale colour.
    default: return Color::Rgb(0xfbeccb);
    }
}

/// How much of it the card says: only of more than one.
std::string QuantityText(const Reward& reward) {
    // A quantity of 25 reads "25%" for ResourcePercent, "+25" for PetXP, "x25" for NumTroops and
    // plain "25" otherwise. One or less gives an empty text, which makes ShowQuantity hide the
    // label.
    if (reward.quantity <= 1) return "";
    const std::string number = std::to_string(reward.quantity);
    if (reward.type == Type::ResourcePercent) return number + "%";
    if (reward.type == Type::PetXP) return "+" + number;
    if (reward.type == Type::NumTroops) return "x" + number;
    return number;
}

/// Between a picture wider than the card and the card's edge.
constexpr float PictureMargin = 20;
/// A locked card's rig turns grey a moment after the card, once it has had time to arrive.
constexpr float SecondsBeforeRigGreys = 1;

} // namespace

void SeasonTierCard::Awake() {
    claim->OnClick.Add(this, &SeasonTierCard::ClickClaim);
}

void SeasonTierCard::Init(RewardPtr reward, CardType type, CardState newState, float tierId, bool isBonus,
                          SeasonTier& row, const std::string& unlockText) {
    _reward = std::move(reward);
    _tierId = tierId;
    _isBonus = isBonus;
    _seasonTierParent = &row;
    Set("bonus", type == CardType::bonus);
    // Shown before the state is applied, because the locked state hides it again.
    freeBadge->SetActive(true);
    // An empty card has nothing to load or draw, so its state applies at once.
    if (!_reward) return ChangeCardState(newState, unlockText);

    Rename(_reward->name);
    Set("tierColor", TierColor(_reward->tier));
    name->SetText(_reward->type == Type::Message ? "Message" : _reward->name);
    Log::Info("LOADING FULL REWARD: {}", _reward->name);
    // The card's state waits for the reward, so that greying covers its drawing.
    _reward->GetFullRewardData(WhileAlive([this, newState, unlockText] {
        Draw();
        ChangeCardState(newState, unlockText);
    }));
}

void SeasonTierCard::Draw() {
    // Hidden first, as the cases below turn on just the views they need; a view left from an
    // earlier drawing would otherwise stay.
    for (Element* view : std::initializer_list<Element*>{&*_petTroopThumbnail, &*_imgReward, &*quantity})
        view->SetActive(false);
    const Reward& reward = *_reward;
    switch (const SeasonRewardArt art = ChooseSeasonRewardArt(reward)) {
    case SeasonRewardArt::TroopBundle: ShowThumbnail().PresentStandardReward(reward); return ShowQuantity();
    case SeasonRewardArt::BuildingSkin: return ShowThumbnail().PresentBuildingReward(reward, 1);
    case SeasonRewardArt::Decoration:
    case SeasonRewardArt::Troop:
    case SeasonRewardArt::Building: return ShowRig(art);
    case SeasonRewardArt::Message:
        // The bubble is a child of the thumbnail, so the thumbnail has to be active before the
        // message can be seen.
        ShowThumbnail().PresentAvatarReward(reward);
        return ShowSeasonMessage(*_messageThumbnail, reward);
    case SeasonRewardArt::Avatar: return ShowThumbnail().PresentAvatarReward(reward);
    case SeasonRewardArt::World: return ShowWorld();
    case SeasonRewardArt::Pet: return ShowThumbnail().PresentPetReward(reward.id);
    case SeasonRewardArt::Picture: return ShowPicture();
    }
}

AssetThumbnail& SeasonTierCard::ShowThumbnail() {
    _petTroopThumbnail->SetActive(true);
    return *_petTroopThumbnail;
}

void SeasonTierCard::ShowQuantity() {
    const std::string amount = QuantityText(*_reward);
    quantity->SetText(amount);
    quantity->SetActive(!amount.empty());
}

void SeasonTierCard::ShowRig(SeasonRewardArt art) {
    const bool asked = LoadSeasonRewardRig(
        *_reward, art, WhileAlive([this, reward = _reward](const SkeletonDataPtr& data, const AssetConfigPtr& config) {
            // A late answer for a reward that the card no longer holds must not draw over the new
            // one.
            if (reward != _reward) return;
            // The loading placeholder counts as a failed load, just as no data does.
            if (!data || data == AssetController::LoadingAsset()) return ShowPicture();
            reward->assetConfig = config;
            // The rig stands in the thumbnail's frame, which fits it to the card.
            ShowThumbnail().SetSkeleton(data, false, [this, skin = SeasonRigSkin(config)](bool) {
                _petTroopThumbnail->ChangeSkinByName(skin);
            });
        }));
    // With no load started there is no rig to wait for, so the picture is drawn now.
    if (!asked) ShowPicture();
}

void SeasonTierCard::ShowPicture() {
    const std::string icon = _reward->GetThumb();
    if (icon.empty()) {
        ShowThumbnail().SetInfoFromReward(_reward, 1);
    } else {
        _imgReward->SetActive(true);
        _imgReward->SetIcon(icon);
        // Measured after SetIcon, because the fit starts from the natural size of the picture now
        // set.
        _imgReward->SetSize(FitSeasonPicture(_imgReward->NaturalSize(), _imgTierBackground->Size().x, PictureMargin));
    }
    ShowQuantity();
}

void SeasonTierCard::ShowWorld() {
    // The sprite is looked up by the config's asset id, so a reward without a config falls back to
    // its picture.
    if (!_reward->assetConfig) {
        Log::Error("No assetConfig for this reward {}", _reward->name);
        return ShowPicture();
    }
    AssetController::GetSpriteById(_reward->assetConfig->assetId,
                                   WhileAlive([this, reward = _reward](const SpritePtr& sprite, const AssetConfigPtr&) {
                                       if (reward != _reward) return;
                                       if (!sprite || sprite == AssetController::LoadingSprite()) return ShowPicture();
                                       _imgReward->SetActive(true);
                                       _imgReward->SetSprite(sprite);
                                       _imgReward->SetSize(FitSeasonPicture(
                                           _imgReward->NaturalSize(), _imgTierBackground->Size().x, PictureMargin));
                                   }),
                                   _reward->assetConfig);
}

void SeasonTierCard::ChangeCardState(CardState newState, const std::string& unlockText) {
    state = newState;
    switch (newState) {
    case CardState::normal: Set("cardState", "normal"); break;
    case CardState::locked:
        Set("cardState", "locked");
        if (_reward) {
            _petTroopThumbnail->GrayOutAsset();
            _imgReward->SetGrey(true);
            // A rig that arrives later than this keeps its colours.
            After(SecondsBeforeRigGreys, [this] { _petTroopThumbnail->GrayOutAsset(); });
        }
        // The lock marks the empty placeholder; a card with a reward is greyed instead.
        lock->SetActive(!_reward);
        freeBadge->SetActive(false);
        lockedDate->SetText(unlockText);
        lockedDate->SetActive(true);
        break;
    // This state and claimed both set the button and the check, so a card can pass from one to the
    // other with neither left behind. Normal and locked leave the two as they are.
    case CardState::claimable:
        Set("cardState", "claimable");
        claim->SetActive(true);
        claimedCheck->SetActive(false);
        break;
    case CardState::claimed:
        Set("cardState", "claimed");
        claim->SetActive(false);
        claimedCheck->SetActive(true);
        break;
    default: Log::Error("Something went wrong - not a valid card state"); break;
    }
}

void SeasonTierCard::ClickClaim() {
    // Hidden before the claim goes out, so that a second tap finds no button.
    claim->SetActive(false);
    if (_seasonTierParent) _seasonTierParent->ClaimTrack(_isBonus);
}
