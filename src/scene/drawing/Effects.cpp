/*
 * Plays passing effects that clean up after themselves.
 */
#include "scene/drawing/Effects.h"

#include "engine/world/Art.h"
#include "engine/world/Renderers.h"
#include "scene/overlays/ItemOverlay.h"

void PlayEffect(Object& object, const std::string& rig, const std::string& animation) {
    const Ref<SkeletonRenderer> view = object.Add<SkeletonRenderer>(Art::Skeleton(rig));
    view->layer = WorldLayer::Overlay;
    view->order = OverlayOrder::Effects;
    view->skeleton.Play(animation, false);
    // The whole object goes when the animation's length has passed, so callers must hand over one
    // that was made for this effect alone.
    object.After(view->skeleton.Duration(animation), [&object] { object.Destroy(); });
}

void SplashTileController::Start() {
    GetObject().Add<SkeletonRenderer>(Art::Skeleton("effects/splash"))->skeleton.Play("boss spike", true);
    After(1, [this] { Destroy(); });
}
