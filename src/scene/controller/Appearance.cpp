// The player's avatar, and the world that the base stands in.

#include "core/Session.h"
#include "scene/SceneManager.h"

#include "engine/runtime/Templates.h"
#include "scene/SceneItems.h"
#include "scene/controller/Scenery.h"
#include "scene/drawing/AvatarBaseItemRenderer.h"
#include "scene/grid/GroundManager.h"
#include "scene/items/BaseItemScript.h"
#include "scene/items/WalkerScript.h"
#include "state/DataBaseManager.h"
#include "state/SceneState.h"

#include <algorithm>

using Common::RewardType;

namespace {

constexpr float AvatarSpeed = 8;

// Ties a reward type to the prefix of its item names and to the AvatarData member that stores the
// equipped item.
struct AvatarSlot {
    RewardType type;
    const char* prefix;
    std::string AvatarData::* field;
};

constexpr AvatarSlot AvatarSlots[] = {
    {RewardType::Message, "message ", &AvatarData::message}, {RewardType::Dance, "dance ", &AvatarData::dance},
    {RewardType::Head, "head ", &AvatarData::head},          {RewardType::Costume, "body ", &AvatarData::body},
    {RewardType::Power, "attack ", &AvatarData::power},
};

// Returns null for a reward type that has no slot, so callers must check before using it.
const AvatarSlot* SlotFor(RewardType type) {
    const auto* slot = std::ranges::find(AvatarSlots, type, &AvatarSlot::type);
    return slot == std::end(AvatarSlots) ? nullptr : slot;
}

} // namespace

// Needs a live instance. If no unit can be added, it returns before the speed, place and tap
// following are set.
void SceneManager::AddPlayerAvatar() {
    instance->AvatarInstance = SceneItems::Live().AddTroop(Constants::avatarId, "default");
    if (!instance->AvatarInstance) return;
    instance->AvatarInstance->Walker->OverrideSpeed(AvatarSpeed);
    // The hall's back cells are those nearer to the camera, where it does not hide the avatar.
    if (const auto hall = SceneItems::Live().GetViziduVuzi())
        instance->AvatarInstance->SetPosition(hall->GetRandomFrontCellPosition(true));
    // Set last, so PositionTapped leaves the avatar alone until it has been placed.
    instance->avatarFollowTap = true;
}

// CameraManager::ShowTapAnim calls this for each effect it shows, so a hero's placement sends the
// avatar walking as a short tap does, if it follows taps.
void SceneManager::PositionTapped(Vector3 position) {
    if (!instance || !instance->AvatarInstance || !instance->avatarFollowTap || instance->isLevelBuilder) return;
    // On an occupied cell the avatar goes to a front cell of the item instead of the tapped point.
    // On a free cell it goes to the point itself, and a tap outside the grid is ignored.
    if (const auto item = GroundManager::instance->GetItemInPosition(position))
        instance->AvatarInstance->Walker->WalkToPosition(item->GetRandomFrontCellPosition());
    else if (GroundManager::IsInGrid(position, 1, 1))
        instance->AvatarInstance->Walker->WalkToPosition(position);
}

void SceneManager::EquipAvatarItem(const Reward& item) {
    if (Session::Read<SceneState>().gameMode != Common::GameMode::NORMAL) return;
    AnalyticsController::UseReward(item);
    AnalyticsController::EquipItem(item.GetAnalyticsId(), item.GetAnalyticsType(), false);
    // The choice is stored before the scene is looked at, so it is kept even when there is no
    // instance or avatar to redraw.
    ChangeAvatarData(item);

    if (!instance) return;
    // Picks up an avatar that is already among the scene's items and remembers it for later calls.
    if (!instance->AvatarInstance) instance->AvatarInstance = SceneItems::Live().FindOneTroopById(Constants::avatarId);
    if (!instance->AvatarInstance) return;
    if (instance->AvatarInstance->AvatarRenderer)
        instance->AvatarInstance->AvatarRenderer->UpdateFromReward(item);
    else
        Log::Info("no avatar base item renderer");
}

void SceneManager::ChangeAvatarData(const Reward& item) {
    AvatarData avatar = DataBaseManager::GetAvatarData();
    // The member pointer picks the one field to replace: a Dance reward changes avatar.dance and
    // leaves the rest as read. A type without a slot writes the data back unchanged.
    if (const AvatarSlot* slot = SlotFor(item.type)) avatar.*slot->field = item.GetAvatarItemId();
    DataBaseManager::UpdateAvatarData(avatar);
}

std::vector<std::string> SceneManager::GetPurchasedAvatarItems() {
    std::vector<std::string> names;
    for (const RewardPtr& reward : DataBaseManager::GetRewards().avatar) {
        const AvatarSlot* slot = SlotFor(reward->type);
        // A Head reward with id 3 becomes "head 3"; a type without a slot gives just "3".
        names.push_back(fmt::format("{}{}", slot ? slot->prefix : "", reward->id));
    }
    return names;
}

// Covers head, costume, dance and message; there is no default for the Power slot. The message
// reward takes its name from the text of a default AvatarData.
void SceneManager::AddDefaultRewards() {
    RewardData rewards;
    rewards.avatar = {
        MakeReward({.type = RewardType::Head, .id = Constants::defaultHeadInt, .name = "head 0"}),
        MakeReward({.type = RewardType::Costume, .id = Constants::defaultCostumeInt, .name = "body 0"}),
        MakeReward({.type = RewardType::Dance, .id = Constants::defaultDanceInt, .name = "Friendly Wave"}),
        MakeReward({.type = RewardType::Message, .id = Constants::defaultMessageInt, .name = AvatarData{}.messageText}),
    };
    DataBaseManager::AddRewards(rewards, false);
}

bool SceneManager::HasAvatarHub() {
    return bool(SceneItems::Live().FindOneItemByKeyType(Common::KeyBuildingType::Hub));
}

PetProgress* SceneManager::GetPetProgressById(int id) {
    return DataBaseManager::GetPetProgressById(id);
}

void SceneManager::ChangeWorld(int bgId, bool save) {
    if (Scenery::instance) Scenery::instance->ChangeWorld(bgId, save);
}

void SceneManager::UpdateWaterfalls(int waterfallId) {
    // 1 turns the waterfalls on and 0 turns them off; other ids leave them as they are.
    if (Scenery::instance && (waterfallId == 0 || waterfallId == 1))
        Scenery::instance->EnableWaterfalls(waterfallId == 1);
}

// Needs a live instance, whose container becomes the parent. The object is returned with no
// removal scheduled here, unlike the tap effects in CameraManager.
Ref<Object> SceneManager::ShowParticle(const std::string& templateName, Vector3 position) {
    const auto particle = Templates::Create(templateName, instance->ParticlesContainer);
    particle->position = position;
    return particle;
}
