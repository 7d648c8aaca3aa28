/*
 * Fetches the art of a building or troop, installs it and keeps it in step with the item. SetAsset
 * records a request, the asset callbacks check their answer against it in Accepts, and Install
 * then swaps the skeleton, dresses it and redraws. From then on Refresh watches the item: Face
 * deals with direction, UpdateRenderer with state, and Place alone writes scale and position. The
 * back view is a second skeleton that arrives separately and may never exist. Until a config is
 * installed, the placeholder is sized by the footprint and no state animation is chosen.
 */
#include "scene/drawing/SpineRendererScript.h"

#include "api/Player.h"
#include "core/Constants.h"
#include "core/Session.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/Tween.h"
#include "engine/world/Art.h"
#include "engine/world/Camera.h"
#include "engine/world/Renderers.h"
#include "scene/SceneItems.h"
#include "scene/drawing/AvatarBaseItemRenderer.h"
#include "scene/drawing/BaseItemProgressAnimationController.h"
#include "scene/drawing/Effects.h"
#include "scene/items/BaseItemScript.h"
#include "scene/items/BuilderScript.h"
#include "scene/items/ItemRules.h"
#include "scene/overlays/ItemOverlay.h"
#include "state/SceneState.h"
#include "state/assets/AssetController.h"

using Common::KeyBuildingType;
using Common::State;

namespace {

constexpr float OutroSeconds = 0.8f;
constexpr float WallScale = 0.9f;
/// The footprints, in cells, that the placeholder and the rubble are drawn for.
constexpr float PlaceholderSize = 2;
constexpr float RubbleSize = 3;

// Matches "alt" anywhere in the id, not just as a whole word.
bool IsAltSkin(std::string_view skinId) {
    return skinId.find("alt") != std::string_view::npos;
}

} // namespace

void SpineRendererScript::OnAttach() {
    down = GetObject().Add<SkeletonRenderer>();
    EnableItemRenderer(false);
}

Skeleton& SpineRendererScript::CurrentSkeleton() const {
    // The back counts only while it exists and is enabled; in every other case the front answers.
    return (up && up->IsEnabled() ? up : down)->skeleton;
}

// Measured on the front art even while the back shows, and with the resting scale, so that pulsing
// and squashing do not change the result. Hidden or empty art has height 0.
float SpineRendererScript::Height() const {
    const ArtBounds& bounds = down->skeleton.Bounds();
    return IsActive() && !bounds.Empty() ? -bounds.top / ArtUnitsPerCell * RestScale() : 0;
}

void SpineRendererScript::EnableItemRenderer(bool active) {
    // Noted only when the art goes from hidden to shown, so repeated calls do not restart the
    // count that Install relies on.
    if (active && !IsActive()) shownSince = Time::Frame();
    SetActive(active);
}

void SpineRendererScript::SetAsset(const std::string& type, int id, std::string skinId, int level) {
    if (skinId.empty()) skinId = Constants::assetDefaultSkin;
    const Request request{type, std::to_string(id), std::move(skinId), level};
    // Comes before the comparison, so that an item hidden earlier shows again even when its art is
    // unchanged.
    EnableItemRenderer(true);
    if (request == requested) return;
    // Recorded before anything is fetched, as Accepts turns away every answer that does not match
    // it.
    requested = request;
    oldDirection = baseItem->direction;
    // The placeholder is for an item with no art yet. One that changes its art keeps the old until
    // the new arrives.
    if (!down->skeleton.Data()) {
        down->skeleton.SetData(AssetController::LoadingAsset());
        down->skeleton.Play(Constants::assetIdleAnimation, true);
        Place();
    }

    if (type == Constants::assetTypeTroop) return RequestBySkin(request);
    AssetController::GetAssetByTypeIdLvl(
        type, request.id, level, WhileAlive([this, request](const SkeletonDataPtr& data, const AssetConfigPtr& config) {
            if (!Accepts(request, data, config)) return;
            // The first lookup goes by level and ignores the skin. Art without levels, and
            // alternative skins that have a skeleton of their own, need a second lookup by skin
            // id.
            if (!config->isLeveled || IsAltSkin(request.skinId)) return RequestBySkin(request);
            installing = StartRoutine(Install(request, data, config));
        }));
}

void SpineRendererScript::RequestBySkin(const Request& request) {
    AssetController::GetAssetByTypeAndIds(
        request.type, request.id, request.skinId,
        WhileAlive([this, request](const SkeletonDataPtr& data, const AssetConfigPtr& config) {
            if (Accepts(request, data, config)) installing = StartRoutine(Install(request, data, config));
        }));
}

bool SpineRendererScript::Accepts(const Request& request, const SkeletonDataPtr& data, const AssetConfigPtr& config) {
    // A stale answer must leave both the current request and its running installation alone.
    if (request != requested) return false;
    if (data && config && data != AssetController::LoadingAsset()) {
        // An earlier Install may still be waiting for its outro and would otherwise resume and put
        // its older art over this.
        installing.Stop();
        return true;
    }
    Log::Info("Asset Doesn't Exist: {}/{}/{}", request.type, request.id, request.skinId);
    // The next set-up of the item may ask again.
    requested = {};
    return false;
}

// The arguments are copies, since the routine can pause for the outro after the callback that
// started it has returned.
Routine SpineRendererScript::Install(Request request, SkeletonDataPtr data, AssetConfigPtr config) {
    Skeleton& skeleton = down->skeleton;
    const bool isNewArt = skeleton.Data() != data;
    // Only art that the player has had a chance to see gets an outro and a squash: it must have
    // been on view since an earlier frame, so a set-up within one frame swaps silently.
    const bool replacesSeenArt = isNewArt && !baseItem->isTroop && IsActive() && shownSince != Time::Frame();
    // Play reports false when the art lacks the animation, and then there is no wait.
    if (replacesSeenArt && skeleton.Play(Constants::assetOutroAnimation, false)) co_await WaitSeconds(OutroSeconds);

    // Set only after the wait, because the scale, offset and mirroring of the outgoing art still
    // depend on the old config.
    assetConfig = config;
    if (config->startLeft) baseItem->direction = Common::Direction::LEFT;
    if (isNewArt) skeleton.SetData(data);
    Dress(request);
    if (config->hasUpAnimation) InstallBack(request);
    Face();
    UpdateRenderer();
    // Neighbours of one kind would otherwise sway and blink in step.
    if (skeleton.CurrentAnimation() == stateAnimation) skeleton.Advance(float(baseItem->instanceId % 97) * 0.05f);
    if (replacesSeenArt) Squash();
}

// The back comes later than the front or not at all, so the item is usable without it. Face and
// UpdateRenderer run again here because the new renderer has neither its visibility nor an
// animation yet.
void SpineRendererScript::InstallBack(const Request& request) {
    AssetController::GetUpAssetByConfig(
        assetConfig, WhileAlive([this, request](const SkeletonDataPtr& data, const AssetConfigPtr& config) {
            if (request != requested || !config || !data || data == AssetController::LoadingAsset()) return;
            if (!up) up = GetObject().Add<SkeletonRenderer>();
            up->skeleton.SetData(data);
            Face();
            UpdateRenderer();
        }));
}

// Runs after SetData, as skins and textures belong to the installed skeleton. The skin from
// SetSkeletonSkin is applied last, which is how a skin named before the art arrived still gets
// worn.
void SpineRendererScript::Dress(const Request& request) {
    Skeleton& skeleton = down->skeleton;
    const bool hasLook = request.skinId != Constants::assetDefaultSkin;
    if (assetConfig->isLeveled) skeleton.SetSkin(assetConfig->GetCorrectLevelSpineSkin(baseItem->GetLevel()));
    if (baseItem->isTroop && hasLook) skeleton.SetSkin("0");
    skeleton.SetSkin(skeletonSkin);
    // Clears the texture of an earlier look when the new one needs none.
    if (!assetConfig->isLeveled || !hasLook) return skeleton.SetTexture(nullptr);
    AssetController::GetTextureByAssetId(assetConfig->type, request.id, request.level, false, request.skinId,
                                         WhileAlive([this, request](const TexturePtr& texture) {
                                             // Another request may have been made while the
                                             // texture was loading.
                                             if (request == requested) down->skeleton.SetTexture(texture);
                                         }));
}

void SpineRendererScript::SetSkeletonSkin(std::string skin) {
    if (skin == skeletonSkin) return;
    skeletonSkin = std::move(skin);
    down->skeleton.SetSkin(skeletonSkin);
}

void SpineRendererScript::Refresh() {
    bool redraw = baseItem->state != oldState;
    // The direction is recorded here and the state in UpdateRenderer, so a mere turn costs only a
    // call to Face.
    if (std::exchange(oldDirection, baseItem->direction) != baseItem->direction) {
        Face();
        // Without an alternative skin a Range has separate attacks for left and right, so a turn
        // also changes the animation.
        redraw |= baseItem->Is(KeyBuildingType::Range) && !HasAltSkin();
    }
    // These two change their animation within one state.
    if (baseItem->Is(KeyBuildingType::Storage) || baseItem->Builder)
        redraw |= assetConfig && GetCurrentAnimationString() != stateAnimation;
    if (redraw) UpdateRenderer();
}

void SpineRendererScript::Face() {
    if (!assetConfig) return;
    if (up) {
        const bool showsBack = ItemRules::FacesAway(baseItem->direction);
        up->SetEnabled(showsBack);
        down->SetEnabled(!showsBack);
    }
    // Other buildings are lit from one side, and a defence has an attack for each.
    const bool turns = baseItem->isTroop || (baseItem->Is(KeyBuildingType::Range) && HasAltSkin());
    // Art drawn facing right is flipped when the item faces left, and art with startLeft when it
    // does not.
    mirrored = turns && ItemRules::FacesLeft(baseItem->direction) != assetConfig->startLeft;
    Place();
}

// A 4-cell placeholder gets 4 / 2 = 2, and a size of 0 counts as 1 and gets 0.5. A multiplier of 0
// or less is read as 1.
float SpineRendererScript::RestScale() const {
    if (!assetConfig) return float(std::max(baseItem->GridSize(), 1)) / PlaceholderSize;
    const float scale = assetConfig->scaleMultiplier > 0 ? assetConfig->scaleMultiplier : 1;
    return baseItem->Is(KeyBuildingType::Wall) ? scale * WallScale : scale;
}

// Combines resting size, pulse, squash and mirroring, so each of them can change on its own and
// then call this. A squash of 0.1 makes the art 1.1 times as wide and 0.9 times as high.
void SpineRendererScript::Place() {
    const float scale = RestScale() * pulse;
    GetObject().scale = {scale * (1 + squash) * (mirrored ? -1 : 1), scale * (1 - squash), scale};
    // Figments stand in their pool, so it is sorted as if it stood at its far corner.
    const Vector3 depthShift = baseItem->Is(KeyBuildingType::Camp) ? baseItem->ArtOrigin() : Vector3{};
    GetObject().position = baseItem->ArtOrigin() + depthShift;
    const Vector2 nudge = assetConfig ? Vector2{assetConfig->PosX, assetConfig->PosY} : Vector2{};
    // Takes the projected depth shift back out, so that the shift alters the sorting but not where
    // the picture appears.
    down->offset = nudge - Camera::Project(depthShift);
    if (up) up->offset = down->offset;
}

void SpineRendererScript::UpdateRenderer() {
    oldState = baseItem->state;
    if (oldState == State::DESTROYED) return ShowDestroyed();
    if (!baseItem->isTroop)
        baseItem->ProgressAnimation->ShowConstruction(oldState == State::CONSTRUCTION &&
                                                      !baseItem->Is(KeyBuildingType::Obstacle));
    if (baseItem->Is(KeyBuildingType::Wall)) baseItem->UpdateWall();
    // Scaffolding and wall joins are handled above this line because they do not depend on the art
    // being there.
    if (!assetConfig) return;

    // Remembered even when automatic animation is off, since Refresh and Install compare against
    // it.
    stateAnimation = GetCurrentAnimationString();
    if (!disableAutoUpdateAnimation) SetAnimationLoop(stateAnimation);
    const bool arrivesToday =
        baseItem->Is(KeyBuildingType::RewardBox) && Player::IsFirstDailyLogin() && SceneItems::BoxesNotPlaced();
    // The flag is spent only when the box really arrives today, because the exchange is not
    // reached otherwise.
    if (arrivesToday && std::exchange(introNotPlayed, false)) SetAnimation(Constants::assetIntroAnimation, false);
}

void SpineRendererScript::SetAnimation(const std::string& animation, bool loop, float timeMult) {
    // An item under construction ignores every animation, including those that battle code asks
    // for.
    if (baseItem->state == State::CONSTRUCTION) return;
    // Both views get the animation, so the hidden one is ready when the item turns.
    for (const auto& view : {down, up})
        if (view && view->skeleton.Play(animation, loop, timeMult) && !loop)
            view->skeleton.Queue(GetCurrentAnimationString(), true);
}

bool SpineRendererScript::HasAltSkin() const {
    return assetConfig && IsAltSkin(assetConfig->skinId);
}

std::string SpineRendererScript::GetRangeAttackString() const {
    if (HasAltSkin()) return "attack";
    return ItemRules::FacesLeft(baseItem->direction) ? "attack-left" : "attack-right";
}

// The order is a ranking: a forced animation wins, then the switched-off update gives "idle", then
// the state decides. Idle and destroyed items leave the switch, and there a store is named by how
// full it is.
std::string SpineRendererScript::GetCurrentAnimationString() const {
    const BaseItemScript& item = *baseItem;
    if (forceSetAnimation) return animationToSet;
    if (disableAutoUpdateAnimation) return "idle";
    switch (item.state) {
    case State::CONSTRUCTION: return "idle";
    case State::WALK: return "walk";
    case State::DANCING: return AvatarBaseItemRenderer::Dance();
    case State::ATTACK:
        if (item.Is(KeyBuildingType::Range)) return GetRangeAttackString();
        if (item.Builder) return item.Builder->IsResting() ? "build-idle" : "build";
        return "attack";
    case State::IDLE:
    case State::DESTROYED: break;
    }
    if (item.Is(KeyBuildingType::Storage)) {
        const bool isElixir = item.fullItemData->resource == Common::Resource::Elixir;
        return ItemRules::StorageFill(isElixir ? Session::Read<SceneState>().elixirPercent
                                               : Session::Read<SceneState>().goldPercent);
    }
    return item.Is(KeyBuildingType::HeroHub) && SceneItems::Live().heroGlow ? "noti idle" : "idle";
}

void SpineRendererScript::ShowDestroyed() {
    // UpdateRenderer may come here again for the same destroyed item, which must not burst twice.
    if (remains) return;
    EnableItemRenderer(false);
    baseItem->ProgressAnimation->ShowConstruction(false);
    remains = Object::Create("Remains", &baseItem->GetObject());
    remains->position = baseItem->ArtOrigin();
    // The burst gets a child object of its own, because PlayEffect destroys the object it is given
    // while the remains must stay.
    PlayEffect(*Object::Create("Defeat", remains), "effects/defeat", "burst");
    if (baseItem->isTroop) return;
    remains->scale = Vector3{1, 1, 1} * (float(baseItem->GridSize()) / RubbleSize);
    remains->Add<SpriteRenderer>(Art::Picture("effects/rubble"), WorldLayer::Marks);
}

void SpineRendererScript::SetRaised(bool raised) {
    down->layer = raised ? WorldLayer::Overlay : WorldLayer::Standing;
    down->order = raised ? OverlayOrder::HeldItem : 0;
    down->tappable = raised;
}

void SpineRendererScript::SetBlocked(bool blocked) {
    down->tint = blocked ? Color{1, 0.72f, 0.72f} : Colors::White;
}

void SpineRendererScript::ShowPlot(bool shown) {
    down->skeleton.HideBone(shown ? "" : "plot");
}

void SpineRendererScript::SetPulsing(bool on) {
    pulsing.Stop();
    // Back to full size before anything else, so that switching off in mid-breath does not leave
    // the art shrunken.
    pulse = 1;
    Place();
    if (!on) return;
    pulsing = Repeat(0, 0, [this] {
        // Runs over one second: 0.95 at the start, 1 at the half, and 0.95 again at the end.
        pulse = 1 - std::abs(float(std::fmod(Time::Now(), 1)) - 0.5f) / 10;
        Place();
    });
}

void SpineRendererScript::Squash() {
    squashing.Stop();
    // At a sixth of the time the sine is 1 and squash is 0.16 * 5 / 6, about 0.13; at the half it
    // is -0.08, which stretches. The factor 1 - progress brings it to 0 at the end, so nothing has
    // to be reset.
    squashing = StartRoutine(Tween(0.45f, Ease::Linear, [this](float progress) {
        // Down, up past its height, and a last small dip.
        squash = 0.16f * std::sin(progress * 3 * std::numbers::pi_v<float>) * (1 - progress);
        Place();
    }));
}
