/*
 * Turns rewards, troops, buildings, pets and heroes into one of four views: skeleton, picture,
 * avatar or message. A drawing starts in Begin, which raises a counter, stops running routines and
 * resets the ids and the grey, so whatever Begin resets must be set after it. Paths that fetch art
 * call BeginLoading, note their id and send a request whose callback is wrapped in WhileCurrent.
 * Skeletons that come back go through Arrive, which either starts Replace or falls back to the
 * unknown icon.
 */
#include "hud/thumbnails/AssetThumbnail.h"

#include "api/endpoints/Callbacks.h"
#include "core/media/SpriteManager.h"
#include "engine/world/Art.h"
#include "records/AvatarData.h"
#include "state/SceneState.h"
#include "state/catalogue/Items.h"
#include "state/heroes/HeroManager.h"

using Category = Common::RewardCategory;
using Type = Common::RewardType;

namespace {

// The troop with this id is drawn as the avatar and needs no asset request.
constexpr int AvatarTroopId = 7;
constexpr float SecondsUntilWaitIsNoticed = 0.3f;
constexpr float OutroSeconds = 0.8f;
/// For a reward that has no art, or whose art cannot be found.
constexpr auto UnknownIcon = "gift";

// Only a leveled asset takes its skin from the level. An unleveled one whose skinId is "winter"
// yields "0", not "winter", and a missing config yields "default".
std::string SkinFor(const AssetConfigPtr& config, int level) {
    if (!config) return "default";
    if (config->isLeveled) return config->GetCorrectLevelSpineSkin(level);
    return config->skinId == "default" ? "default" : "0";
}

} // namespace

// Notes the counter at the moment of wrapping, so call it after Begin or BeginLoading; a callback
// wrapped before them would already be out of date. One wrapped at drawing 5 does nothing once
// another Begin has made it 6.
template <class Callback>
auto AssetThumbnail::WhileCurrent(Callback callback) {
    return WhileAlive([this, asked = drawing, callback = std::move(callback)](const auto&... arguments) {
        if (asked == drawing) callback(arguments...);
    });
}

void AssetThumbnail::Begin(const Element& view) {
    ++drawing;
    // A Replace still waiting for its outro would otherwise put the old skeleton into the new
    // drawing.
    StopAllRoutines();
    buildingId = troopId = -1;
    waitNoticed = false;
    SetGrey(false);
    image->Set("cover", false);
    for (Element* each : std::initializer_list<Element*>{&*skeleton, &*image, &*AvatarThumbnail, &*message})
        each->SetActive(each == &view);
}

void AssetThumbnail::BeginLoading() {
    Begin(*skeleton);
    skeleton->Show(AssetController::LoadingAsset());
    // Art that arrives within 0.3 seconds replaces the loading skeleton at once; later art lets it
    // play its outro first. The timer is set after Begin because Begin clears the flag.
    After(SecondsUntilWaitIsNoticed, [this] { waitNoticed = true; });
}

void AssetThumbnail::SetInfoFromReward(const RewardPtr& reward, int lvl) {
    // Holding the shared pointer keeps the reward alive until its full data arrives. The labels
    // come after Draw because drawing a pet writes the troop's own name and a quantity of 1, which
    // the reward's values must replace.
    const auto draw = [this, reward, lvl] {
        Draw(*reward, lvl);
        SetNameIfExists(reward->type == Type::Message ? "" : reward->name);
        Set("description", reward->GetDescription());
        SetQuantityIfExists(reward->quantity);
    };
    // Ordinary consumables are drawn straight away without completing their data. A decoration is
    // drawn as a building and needs its asset config, so it takes the longer way below.
    if (reward->category == Category::Consumable && reward->type != Type::DecorationConsumable) return draw();
    BeginLoading();
    // Name and description are filled in early so that they can be read during the wait; draw
    // writes them again from the completed reward.
    SetNameIfExists(reward->type == Type::Message ? "" : reward->name);
    Set("description", reward->GetDescription());
    reward->GetFullRewardData(WhileCurrent(draw));
}

void AssetThumbnail::Draw(const Reward& reward, int lvl) {
    // These two types are tested before the category, since a decoration in the consumable
    // category would otherwise end up as a plain icon. It is shown at level 1, whatever lvl says.
    if (reward.type == Type::LootBox) return SetLootBox(std::to_string(reward.id));
    if (reward.type == Type::DecorationConsumable) return PresentBuildingReward(reward, 1);
    switch (reward.category) {
    case Category::Avatar: return PresentAvatarReward(reward);
    case Category::World: return PresentWorldReward(reward);
    case Category::Building: return PresentBuildingReward(reward, lvl);
    case Category::Pet: return PresentPetReward(reward.id);
    case Category::Troop:
        if (!reward.assetConfig) return SetIcon(UnknownIcon);
        BeginLoading();
        // Has to follow BeginLoading, which sets the id back to -1.
        troopId = reward.GetRewardId();
        return AssetController::GetAssetByConfig(reward.assetConfig, OnPlainSkeleton());
    default: return PresentStandardReward(reward);
    }
}

void AssetThumbnail::PresentStandardReward(const Reward& reward) {
    if (reward.type == Type::NumTroops) return SetTroopSkeleton(reward.GetSkinId(), reward.GetRewardId());
    const std::string icon = reward.type == Type::SeasonAmulets ? "amulet" : reward.GetThumb();
    SetIcon(icon.empty() ? UnknownIcon : icon);
}

void AssetThumbnail::PresentWorldReward(const Reward& reward) {
    // The first world ships with the game, and so has no configuration.
    if (reward.id == 0) return SetLandscape(Art::Picture("worlds/default"));
    if (!reward.assetConfig) return SetIcon("world");
    BeginLoading();
    const auto show = [this](const SpritePtr& sprite, const AssetConfigPtr&) {
        // Getting the loading sprite as the answer means that no picture was found, so the icon
        // takes its place.
        sprite == AssetController::LoadingSprite() ? SetIcon("world") : SetLandscape(sprite);
    };
    AssetController::GetSpriteById(reward.assetConfig->assetId, WhileCurrent(show), reward.assetConfig);
}

void AssetThumbnail::PresentBuildingReward(const Reward& reward, int lvl) {
    BeginLoading();
    buildingId = reward.GetRewardId();
    SetNameIfExists(reward.name);
    LoadBuilding(reward.assetConfig, lvl);
}

void AssetThumbnail::PresentPetReward(int petId) {
    SetPetSkinById(petId, "1");
}

void AssetThumbnail::PresentAvatarReward(const Reward& reward) {
    if (reward.type == Type::Message) {
        Begin(*message);
        message->SetText(reward.spineSkin);
    } else {
        Begin(*AvatarThumbnail);
        AvatarThumbnail->ChangeAvatarFromReward(reward);
    }
}

// Begin leaves these labels alone, so they can be written before the drawing starts. A negative
// quantity or level empties its label.
void AssetThumbnail::SetTroopSkin(const TroopCollection::ItemData& troop, const std::string& skin, int quantity,
                                  int level, bool makeGray, Loaded callback) {
    SetNameIfExists(troop.name);
    SetLvlIfExists(level);
    SetQuantityIfExists(quantity);
    SetTroopSkeleton(skin, troop.id, makeGray, std::move(callback));
}

void AssetThumbnail::SetTroopSkeleton(const std::string& skinId, int id, bool makeGray, Loaded callback) {
    // Either branch goes through Begin, so the id and the grey are set only afterwards. The avatar
    // has no troop art to wait for, and its callback hears true at once.
    id == AvatarTroopId ? SetAvatarCurrentSkin() : BeginLoading();
    troopId = id;
    SetGrey(makeGray);
    if (id == AvatarTroopId) return Notify(callback, true);
    AssetController::GetAssetByTypeAndIds("troop", std::to_string(id), skinId, OnPlainSkeleton(std::move(callback)));
}

void AssetThumbnail::SetPetSkinById(int petId, const std::string& evolution, bool makeGray, Loaded callback) {
    const auto* pet = Items::GetTroop(petId);
    // A known pet is labelled "x 1" with no level; an unknown id becomes the general pet icon.
    pet ? SetTroopSkin(*pet, evolution, 1, -1, makeGray, std::move(callback)) : SetIcon(SpriteManager::petIcon);
}

void AssetThumbnail::SetBuildingSkin(const ItemsCollection::ItemData& building, const std::string& skinId,
                                     const std::string& skeletonSkin, int level) {
    BeginLoading();
    buildingId = building.id;
    const auto load = [=, this](const AssetConfigPtr& config) { LoadBuilding(config, level, skeletonSkin); };
    AssetController::GetAssetConfigByTypeAndIds("building", std::to_string(building.id), WhileCurrent(load), skinId);
}

// Expects BeginLoading to have been called, and starts no drawing of its own unless it falls back
// to an icon. A leveled asset with a skin other than "default" needs two requests in turn, the rig
// and then the texture for its level, and is shown only when both have answered.
void AssetThumbnail::LoadBuilding(const AssetConfigPtr& config, int level, std::optional<std::string> forcedSkin) {
    if (!config) return SetIcon(UnknownIcon);
    // SetBuildingSkin passes a skin even when its caller names none, so SkinFor decides only for
    // buildings that come from rewards.
    const std::string skin = forcedSkin.value_or(SkinFor(config, level));
    const auto dress = [=, this](const SkeletonDataPtr& data, const AssetConfigPtr&) {
        if (!config->isLeveled || config->skinId == "default") return Arrive(data, {skin});
        const auto wear = [=, this](const TexturePtr& texture) { Arrive(data, {skin, texture}); };
        AssetController::LoadTexture(level, WhileCurrent(wear), config, false, config->skinId);
    };
    AssetController::GetAssetById(config->assetId, WhileCurrent(dress), config, level);
}

void AssetThumbnail::SetHero(int heroId) {
    if (HeroManager::isPetId(heroId)) {
        const HeroStats stats = HeroManager::FindHeroStat(heroId);
        return SetPetSkinById(stats.GetTroopId(), stats.GetEvolution(HeroManager::FindHeroLevel(heroId)->lvl));
    }
    SetAvatarCurrentSkin();
    const auto look = fmt::format("avatartext-{}", heroId);
    // The avatar's own id keeps the player's look. Hero 12 gets "avatartext-12" on head and body
    // alike.
    if (!HeroManager::isAvatarId(heroId)) AvatarThumbnail->ChangeAvatar(look, look);
}

void AssetThumbnail::SetAvatarCurrentSkin() {
    Begin(*AvatarThumbnail);
    // An earlier reward may have hidden or greyed parts of the figure, and Begin does not undo
    // that inside the avatar.
    AvatarThumbnail->ShowAll(true, false, false);
    AvatarThumbnail->GrayOut(false, false);
    AvatarThumbnail->ShowCompleteAvatar(SceneState::GetAvatarData(), true);
}

void AssetThumbnail::SetLootBox(const std::string& skin) {
    SetSkeleton(Art::Skeleton(SkeletonConstants::LootBoxSkeleton));
    // The skin is chosen after SetSkeleton because Replace dresses the new rig in "default". No
    // outro is asked for, so no wait comes between the two.
    ChangeSkinByName(skin);
}

void AssetThumbnail::SetSkeleton(SkeletonDataPtr data, bool load, Loaded callback) {
    Begin(*skeleton);
    StartRoutine(Replace(std::move(data), {}, load, std::move(callback)));
}

// Call it after BeginLoading, since it wraps for the current drawing. If another drawing starts
// before the art arrives, the callback is not called.
AssetController::SkeletonCallback AssetThumbnail::OnPlainSkeleton(Loaded callback) {
    return WhileCurrent([this, callback](const SkeletonDataPtr& data, const AssetConfigPtr& config) {
        Arrive(data, {SkinFor(config, 1)}, callback);
    });
}

void AssetThumbnail::Arrive(SkeletonDataPtr data, Dress dress, Loaded callback) {
    // Null and the loading skeleton both stand for art that could not be had. The icon then begins
    // a new drawing, which also puts the ids back to -1.
    if (data && data != AssetController::LoadingAsset()) {
        StartRoutine(Replace(std::move(data), std::move(dress), waitNoticed, std::move(callback)));
    } else {
        SetIcon(UnknownIcon);
        Notify(callback, false);
    }
}

Routine AssetThumbnail::Replace(SkeletonDataPtr data, Dress dress, bool afterOutro, Loaded callback) {
    Skeleton& rig = skeleton->GetSkeleton();
    // The wait is skipped when the rig on show has no outro to play.
    if (afterOutro && rig.Play("outro", false)) co_await WaitSeconds(OutroSeconds);
    rig.SetData(std::move(data));
    rig.SetSkin(dress.skin);
    rig.SetTexture(std::move(dress.texture));
    // The scale is kept in a field and applied to each new rig, so a speed set during loading
    // still counts.
    rig.SetTimeScale(timeScale);
    if (!dontSetAnim) rig.Play("idle", true);
    Notify(callback, true);
}

void AssetThumbnail::SetImage(const SpritePtr& sprite) {
    Begin(*image);
    image->SetSprite(sprite);
}

void AssetThumbnail::SetLandscape(const SpritePtr& sprite) {
    SetImage(sprite);
    // Has to follow SetImage, because Begin switches cover off.
    image->Set("cover", true);
}

void AssetThumbnail::SetIcon(const std::string& icon) {
    Begin(*image);
    image->SetIcon(icon);
}

void AssetThumbnail::ChangeSkinByName(const std::string& skin) {
    skeleton->GetSkeleton().SetSkin(skin);
}

void AssetThumbnail::SetAnimation(const std::string& animation, bool loop) {
    skeleton->GetSkeleton().Play(animation, loop);
}

void AssetThumbnail::SetSkeletonTimeScale(float scale) {
    timeScale = scale;
    skeleton->GetSkeleton().SetTimeScale(scale);
}

void AssetThumbnail::SetQuantityIfExists(int quantity) {
    // Zero is a quantity to show, "x 0"; only a negative number clears the label.
    Set("quantity", quantity >= 0 ? fmt::format("x {}", quantity) : std::string());
}

void AssetThumbnail::SetLvlIfExists(int level, const std::string& prefix) {
    // Unlike a quantity, level 0 clears the label. Level 3 with the prefix "Lv " reads "Lv 3".
    Set("level", level > 0 ? prefix + std::to_string(level) : std::string());
}
