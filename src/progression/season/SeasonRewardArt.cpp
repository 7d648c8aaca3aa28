#include "progression/season/SeasonRewardArt.h"

#include "state/catalogue/Items.h"

using Category = Common::RewardCategory;
using Type = Common::RewardType;
using Art = SeasonRewardArt;

SeasonRewardArt ChooseSeasonRewardArt(const Reward& reward) {
    switch (reward.type) {
    case Type::NumTroops: return Art::TroopBundle;
    case Type::SpineSkin: return Art::BuildingSkin;
    case Type::DecorationConsumable: return Art::Decoration;
    default: break;
    }
    switch (reward.category) {
    case Category::Avatar: return reward.type == Type::Message ? Art::Message : Art::Avatar;
    case Category::Troop: return Art::Troop;
    case Category::Building: return Art::Building;
    case Category::World: return Art::World;
    case Category::Pet: return Art::Pet;
    default: return Art::Picture;
    }
}

bool IsDrawnByType(SeasonRewardArt art) {
    return art == Art::TroopBundle || art == Art::BuildingSkin || art == Art::Decoration;
}

bool LoadSeasonRewardRig(const Reward& reward, SeasonRewardArt art, AssetController::SkeletonCallback callback) {
    const AssetConfigPtr& config = reward.assetConfig;
    if (!config) {
        Log::Error("No assetConfig for this reward {}", reward.name);
        return false;
    }
    if (art == Art::Building && config->isLeveled) {
        // A levelled building is looked up as its kind and item at its first level.
        AssetController::GetAssetByTypeIdLvl(config->type, std::to_string(config->id), 1, std::move(callback));
    } else {
        AssetController::GetAssetById(config->assetId, std::move(callback), config);
    }
    return true;
}

void ShowSeasonMessage(Element& bubble, const Reward& reward) {
    // Most taunts have no bubble of their own, and stand in the drawn one: that is no error.
    const std::string sprite = Items::FindMessageItemSprite(reward.name);
    bubble.Set("face", sprite);
    bubble.Set("text", reward.spineSkin);
    bubble.SetActive(true);
}

std::string SeasonRigSkin(const AssetConfigPtr& config) {
    if (!config) return "default";
    if (config->isLeveled) return config->GetCorrectLevelSpineSkin(1);
    return config->skinId == "default" ? "default" : "0";
}

Vector2 FitSeasonPicture(Vector2 natural, float frame, float margin) {
    if (natural.x <= 0 || natural.y <= 0 || natural.x < frame) return natural;
    // A wide picture keeps its proportions, so a long one is never squashed to nothing.
    const float width = std::max(frame - margin, 1.f);
    return {width, natural.y * width / natural.x};
}
