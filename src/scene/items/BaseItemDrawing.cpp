/*
 * Chooses what an item is drawn with and keeps that drawing up to date. SetSpineData makes the
 * choice: an avatar figure, a unit's skeleton, a construction site or a building's skeleton. From
 * then on the presence of AvatarRenderer decides which renderer the other methods speak to, so
 * SetSpineData has to run before they can reach a figure. The indicators at the end depend on the
 * saved scene state rather than on the drawing.
 */
#include "core/Constants.h"
#include "core/Session.h"
#include "core/windows/UIManager.h"
#include "engine/runtime/Log.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/RestingPace.h"
#include "scene/SceneManager.h"
#include "scene/drawing/AvatarBaseItemRenderer.h"
#include "scene/drawing/BaseItemProgressAnimationController.h"
#include "scene/drawing/SpineRendererScript.h"
#include "scene/grid/GroundManager.h"
#include "scene/items/BaseItemScript.h"
#include "scene/overlays/UIScript.h"
#include "state/SceneState.h"

using Common::KeyBuildingType;

void BaseItemScript::LateUpdate() {
    if (SceneManager::instance && SceneManager::instance->logout) return;
    // Its drawing follows its state at the next step that is seen.
    if (!RestingPace::Seen()) return;
    if (AvatarRenderer)
        AvatarRenderer->Refresh();
    else
        SpineRenderer->Refresh();
}

void BaseItemScript::SetSpineData() {
    if (isTroop) direction = Common::Direction::BOTTOM;
    if (isAvatar || (isHero && !isPet)) {
        SpineRenderer->EnableItemRenderer(false);
        // The figure is made once and used again on later calls; only its looks are set anew.
        if (!AvatarRenderer) AvatarRenderer = Object::Create("Avatar", &GetObject())->Add<AvatarBaseItemRenderer>(this);
        isHero ? AvatarRenderer->ChangeAvatarToHero(spineSkin) : AvatarRenderer->ChangeAvatar();
        AvatarRenderer->Init();
        return;
    }
    // Units stop here, so the steps below, which read the building record, are for buildings
    // alone. The -1 stands where a building passes its level.
    if (isTroop) return SpineRenderer->SetAsset(Constants::assetTypeTroop, currentSkinId, GetSkinId(), -1);

    currentSkinId = fullItemData->id;
    // Only the player's own base in normal mode shows sites. Elsewhere a building under
    // construction is drawn at its last complete level: level 3 with points remaining is drawn as
    // level 2. An obstacle with points remaining keeps its own art.
    const bool isSite = buildPointsRemaining > 0 && Session::Read<SceneState>().gameMode == Common::GameMode::NORMAL &&
                        !Is(KeyBuildingType::Obstacle);
    ProgressAnimation->ShowSite(isSite);
    if (isSite)
        SpineRenderer->EnableItemRenderer(false);
    else
        SpineRenderer->SetAsset(Constants::assetTypeBuilding, currentSkinId, GetSkinId(), GetLevel());
    SpineRenderer->UpdateRenderer();
}

std::string BaseItemScript::GetSkinId() const {
    // An alternative of 2 gives "alt2", and it wins over the default skin of decorations and
    // obstacles. A negative number means that there is none.
    if (!isTroop && altSpineAnimation >= 0) return "alt" + std::to_string(altSpineAnimation);
    return Is(KeyBuildingType::Decoration) || Is(KeyBuildingType::Obstacle) ? Constants::assetDefaultSkin : spineSkin;
}

float BaseItemScript::ArtHeight() const {
    if (AvatarRenderer) return AvatarBaseItemRenderer::Height;
    return std::max(SpineRenderer->Height(), ProgressAnimation->ConstructionHeight());
}

void BaseItemScript::TrySetAnimation(const std::string& name, bool loop) {
    // An avatar figure that lacks the animation does not fall back to the skeleton, whose renderer
    // is switched off; the request is only logged.
    if (AvatarRenderer && AvatarRenderer->HasAnimation(name))
        AvatarRenderer->SetAnimation(name, loop);
    else if (!AvatarRenderer && SpineRenderer->CurrentSkeleton().HasAnimation(name))
        SpineRenderer->SetAnimation(name, loop);
    else
        Log::Debug("Animation [{}] not found.", name);
}

void BaseItemScript::UpdateWall() {
    const auto wallAt = [this](Vector3 step) {
        const Ref<BaseItemScript> neighbour = GroundManager::instance->GetItemInPosition(GetPosition() + step);
        return neighbour && neighbour->Is(KeyBuildingType::Wall);
    };
    // The frame is a two-bit number: 0 for no wall on either side, 1 for the top only, 2 for the
    // left only, 3 for both. The wall art must keep its frames in this order.
    SpineRenderer->SetFrame(2 * wallAt(Constants::cellToLeft) + wallAt(Constants::cellToTop));
}

void BaseItemScript::SetCorrectTrainIndicator() {
    // A selected item is left alone, so its notification stays as it was until this is called
    // again after the selection ends.
    if (isSelected || !UIManager::HasWindow("TrainTroopsWindow")) return;
    UI->ShowTextCollectNotificationUI(Session::Read<SceneState>().HasNoTroopsQueued() && buildPointsRemaining <= 0,
                                      "Train");
}

void BaseItemScript::SetCorrectResearchIndicator() {
    if (isSelected || !UIManager::HasWindow("ResearchWindow")) return;
    UI->ShowTextCollectNotificationUI(SceneState::CanResearchTroop() && buildPointsRemaining <= 0, "Research");
}
