/*
 * Finds what a tap hits by turning the screen point into a ground point, which stands for the
 * whole line of sight through it. The enabled colliders of the layer are tested first against
 * their art and then, if that misses, against their box. The hits are sorted by kind and by
 * distance.
 */
#include "engine/world/Collider.h"

#include "engine/world/Camera.h"
#include "engine/world/Renderers.h"

namespace {

std::vector<Collider*>& EnabledColliders() {
    static auto* colliders = new std::vector<Collider*>;
    return *colliders;
}

} // namespace

std::vector<Ref<Collider>> Collider::At(Vector2 screen, std::string_view layer) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return {};
    const Vector3 ground = camera->ScreenToGround(screen);

    // The key sorts by kind of hit first, then by x + z, which grows away from the camera: a box
    // at (1, 0, 1) comes before one at (2, 0, 3), but after any art.
    std::multimap<std::pair<Hit, float>, Collider*> hits;
    for (Collider* collider : EnabledColliders()) {
        if (collider->layer != layer) continue;
        const Hit hit = collider->FrontmostAt(ground);
        // `FrontmostAt` also answers `Box` when no art was hit, so that answer still has to be
        // proved.
        if (hit == Hit::Box && !collider->BoxIsSeenAt(ground)) continue;
        const Vector3 middle =
            collider->GetObject().WorldPosition() + collider->centre * collider->GetObject().WorldScale();
        hits.insert({{hit, middle.x + middle.z}, collider});
    }
    std::vector<Ref<Collider>> nearestFirst;
    for (const auto& [rank, collider] : hits) nearestFirst.push_back(collider);
    return nearestFirst;
}

bool Collider::BoxIsSeenAt(Vector3 groundPoint) const {
    const Vector3 scale = GetObject().WorldScale();
    const Vector3 middle = GetObject().WorldPosition() + centre * scale - groundPoint, half = size * scale / 2;
    // The line of sight is inside the box where its stretches between each pair of faces overlap.
    float enter = -std::numeric_limits<float>::infinity(), leave = -enter;
    for (float Vector3::* axis : {&Vector3::x, &Vector3::y, &Vector3::z}) {
        // Distances are measured along `Forward` from the ground point. For the default flat box
        // at the origin, y gives just 0. A tap at x = 0.4 gives -1.8 to 0.2 for x, which contains
        // 0; at x = 0.6 it gives -2.2 to -0.2 and misses.
        const float at = middle.*axis / Camera::Forward.*axis, reach = std::abs(half.*axis / Camera::Forward.*axis);
        enter = std::max(enter, at - reach);
        leave = std::min(leave, at + reach);
    }
    return enter <= leave;
}

Collider::Hit Collider::FrontmostAt(Vector3 groundPoint) const {
    Hit hit = Hit::Box;
    for (const Ref<WorldRenderer>& renderer : GetObject().GetAllInChildren<WorldRenderer>()) {
        // Ground and marks are ignored unless they are tappable.
        const bool counts = renderer->tappable || renderer->layer == WorldLayer::Standing;
        if (counts && renderer->IsEnabled() && renderer->IsActiveInHierarchy() &&
            renderer->Covers(Camera::Project(groundPoint)))
            hit = std::min(hit, renderer->tappable ? Hit::Overlay : Hit::Art);
    }
    return hit;
}

void Collider::OnEnable() {
    EnabledColliders().push_back(this);
}

void Collider::OnDisable() {
    std::erase(EnabledColliders(), this);
}
