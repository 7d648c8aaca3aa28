/*
 * Maps between the world, the plane of the screen and window pixels, and keeps the enabled cameras
 * in the order they were enabled. Disabling the last one makes the one before it the main camera
 * again.
 */
#include "engine/world/Camera.h"

#include "engine/ui/Screen.h"
#include "engine/ui/detail/Host.h"
#include "engine/world/detail/WorldItem.h"

namespace {

std::vector<Ref<Camera>>& ActiveCameras() {
    static auto* cameras = new std::vector<Ref<Camera>>;
    return *cameras;
}

} // namespace

Ref<Camera> Camera::Main() {
    return ActiveCameras().empty() ? nullptr : ActiveCameras().back();
}

Vector2 Camera::Project(Vector3 world) {
    return {(world.x - world.z) * Diagonal, (world.x + world.z) / 2 + world.y * Diagonal};
}

float Camera::PixelsPerUnit() const {
    return Screen::Size().y / (2 * orthographicSize);
}

Vector2 Camera::WorldToScreen(Vector3 world) const {
    return Project(world - GetObject().WorldPosition()) * PixelsPerUnit() + Screen::Size() / 2;
}

Vector3 Camera::ScreenToGround(Vector2 screen) const {
    const Vector2 plane = (screen - Screen::Size() / 2) / PixelsPerUnit() + Project(GetObject().WorldPosition());
    // This inverts `Project` for y = 0: (3, 0, 1) projects to about (1.41, 2), and 2 + 1 and 2 - 1
    // give 3 and 1 back.
    return {plane.y + plane.x * Diagonal, 0, plane.y - plane.x * Diagonal};
}

void Camera::OnEnable() {
    if (Host::Exists()) WorldItem::Instance();
    ActiveCameras().push_back(this);
}

void Camera::OnDisable() {
    std::erase(ActiveCameras(), this);
}
