#include "progression/season/SeasonTierCard.h"

#include "core/Common.h"
#include "progression/season/SeasonTier.h"

using Type = Common::RewardType;

namespace {

/// By the reward's rarity: rare, epic, legendary and beyond.
Color TierColor(int tier) {
    switch (tier) {
    case 2: return Color::Rgb(0x3f88d8);
    case 3: return Color::Rgb(0xa463f2);
    case 4: return Color::Rgb(0xffc53d);
    case 5: return Color::Rgb(0xe8574f);
    default: return Color::Rgb(0xfbeccb);
    }
}

std::string QuantityText(const Reward& reward) {
    if (reward.quantity <= 1 && reward.type != Type::ResourcePercent && reward.type != Type::PetXP) return "";
    const std::string number = std::to_string(reward.quantity);
    if (reward.type == Type::ResourcePercent) return number + "%";
    if (reward.type == Type::PetXP) return "+" + number;
    if (reward.type == Type::NumTroops) return "x" + number;
    return number;
}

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
    freeBadge->SetActive(true);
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
    thumbnail->SetInfoFromReward(_reward, 1);
    const std::string amount = QuantityText(*_reward);
    quantity->SetText(amount);
    quantity->SetActive(!amount.empty());
}

void SeasonTierCard::ChangeCardState(CardState newState, const std::string& unlockText) {
    state = newState;
    switch (newState) {
    case CardState::normal: Set("cardState", "normal"); break;
    case CardState::locked:
        Set("cardState", "locked");
        if (_reward) thumbnail->GrayOutAsset();
        lock->SetActive(!_reward);
        freeBadge->SetActive(false);
        lockedDate->SetText(unlockText);
        lockedDate->SetActive(true);
        break;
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
    }
}

void SeasonTierCard::ClickClaim() {
    claim->SetActive(false);
    if (_seasonTierParent) _seasonTierParent->ClaimTrack(_isBonus);
}
