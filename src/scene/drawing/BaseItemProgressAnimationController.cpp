/*
 * Puts building sites, scaffolding and short progress effects over an item's footprint. The site
 * and the scaffolding are lasting objects that Show creates and destroys on demand, while each
 * effect gets a fresh object that removes itself. All of them are placed and scaled by
 * CreateOverFootprint.
 */
#include "scene/drawing/BaseItemProgressAnimationController.h"

#include "core/windows/UIManager.h"
#include "engine/world/Art.h"
#include "engine/world/Renderers.h"
#include "scene/drawing/Effects.h"
#include "scene/items/BaseItemScript.h"

namespace {

/// The footprint, in cells, that the effects are drawn for.
constexpr float DrawnSize = 3;

} // namespace

Ref<Object> BaseItemProgressAnimationController::CreateOverFootprint(const std::string& name) const {
    const Ref<Object> object = Object::Create(name, &GetObject());
    object->position = baseItem->ArtOrigin();
    // A 3-cell item shows the art at its drawn size, a 6-cell one at 6 / 3 = 2 times.
    object->scale = Vector3{1, 1, 1} * (float(baseItem->GridSize()) / DrawnSize);
    return object;
}

void BaseItemProgressAnimationController::Show(Ref<Object>& object, bool show, const std::string& rig, int order) {
    // Asking for what is already so does nothing, so callers may repeat the call at every redraw.
    // This reads the caller's Ref, which must test false after Destroy for a later show to work.
    if (show == bool(object)) return;
    if (!show) return object->Destroy();
    object = CreateOverFootprint(rig);
    object->Add<SkeletonRenderer>(Art::Skeleton(rig))->order = order;
}

void BaseItemProgressAnimationController::ShowSite(bool show) {
    Show(site, show, "effects/site", 0);
}

void BaseItemProgressAnimationController::ShowConstruction(bool show) {
    Show(scaffolding, show, "effects/construction", 1);
}

float BaseItemProgressAnimationController::ConstructionHeight() const {
    if (!scaffolding) return 0;
    // Heights above the origin are negative in art units, hence the minus sign. The object's scale
    // is applied because the bounds are those of the unscaled art.
    return -scaffolding->Get<SkeletonRenderer>()->skeleton.Bounds().top / ArtUnitsPerCell * scaffolding->scale.y;
}

void BaseItemProgressAnimationController::PlayUpgradeAnimation(bool complete) {
    StartRoutine(PlayWhenSeen(complete ? "full-upgrade" : "point-upgrade"));
}

void BaseItemProgressAnimationController::PlayEarnResourcesAnimation(Common::Resource resource, bool complete,
                                                                     bool alreadyComplete) {
    const std::string amount = complete ? "full" : "point";
    const std::string kind = resource == Common::Resource::Gold ? "-zodev" : "-ridiravurev";
    // A store that was full beforehand overrides the other flags; otherwise a complete Gold
    // filling gives "full-zodev". These names must match the animations in the rig.
    StartRoutine(PlayWhenSeen(alreadyComplete ? "at-capacity" : amount + kind));
}

// The name is taken by value, because the routine outlives the caller's string.
Routine BaseItemProgressAnimationController::PlayWhenSeen(std::string animation) {
    // The window may open later in the frame of the clock's step.
    co_await NextFrame();
    co_await WaitWhile([] { return bool(UIManager::Find("TimeMovement")); });
    // The item may have been destroyed during the wait, so this is checked last.
    if (!baseItem->isDestroyed) PlayEffect(*CreateOverFootprint("Progress"), "effects/progress", animation);
}
