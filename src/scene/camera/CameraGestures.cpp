#include "scene/camera/CameraManager.h"

#include "core/windows/UIManager.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Screen.h"
#include "engine/world/Camera.h"
#include "engine/world/Collider.h"
#include "engine/world/Input.h"
#include "scene/SceneItems.h"
#include "scene/items/BaseItemScript.h"

#include <algorithm>

namespace {

constexpr double ShortTapSeconds = 0.5;
constexpr float ShortTapPixels = 30;
// These three are distances on the ground.
constexpr float DragThreshold = 0.2f;
constexpr float PanThreshold = 1;
constexpr float SlowestGlide = 0.05f;

constexpr float MinZoom = 2;
constexpr float MaxZoom = 24;
/// The view springs back from this close to either limit.
constexpr float ZoomSpring = 2;
constexpr float ZoomPerNotch = 1.5f;
/// The share of a glide, or of the spring, that one frame uses up.
constexpr float Damping = 2 * Time::Delta;

bool IsOnTheBase(Vector2 pixel) {
    return !UIManager::MenuOpen() && Rect{0, 0, Screen::Size().x, Screen::Size().y}.Contains(pixel);
}

/// The preview wins, so that it can be pulled out from behind a building.
Ref<BaseItemScript> ItemAt(Vector2 pixel) {
    if (!IsOnTheBase(pixel)) return {};
    Ref<BaseItemScript> found;
    for (const auto& collider : Collider::At(pixel, BaseItemScript::ColliderLayer)) {
        const auto item = collider->GetObject().GetInParents<BaseItemScript>();
        if (!found || (item && item == SceneItems::Live().previewedItem)) found = item;
    }
    return found;
}

bool CanDrag(const Ref<BaseItemScript>& item) {
    return item && item->IsSelected() && !item->nonMoveable && SceneItems::Live().selectedItem;
}

/// The fingers that are down; a held mouse button counts as one.
std::vector<Vector2> Fingers() {
    std::vector<Vector2> fingers;
    for (const Input::Touch& touch : Input::Touches())
        if (touch.phase != Input::TouchPhase::Ended) fingers.push_back(touch.position);
    if (Input::Touches().empty() && Input::Held()) fingers.push_back(Input::PointerPosition());
    return fingers;
}

float SettleZoom(float size) {
    size = std::clamp(size, MinZoom, MaxZoom);
    return size + (std::clamp(size, MinZoom + ZoomSpring, MaxZoom - ZoomSpring) - size) * Damping;
}

} // namespace

void CameraManager::Update() {
    if (Input::Pressed()) BeginPress();
    if (press && !Input::Held()) EndPress(*std::exchange(press, std::nullopt));
    if (press) UpdateBaseItemMove();
    if (!isMovable || (press && press->dragging)) return;
    if (press) UpdateScenePan();
    if (!press || !press->panning) UpdatePanInertia();
    if (!UIManager::MenuOpen()) UpdateSceneZoom();
}

std::optional<Vector3> CameraManager::GroundAt(Vector2 pixel) const {
    return IsOnTheBase(pixel) ? std::optional(MainCamera->ScreenToGround(pixel)) : std::nullopt;
}

void CameraManager::BeginPress() {
    const Vector2 pixel = Input::PointerPosition();
    press = Press{.time = Time::Now(), .pixel = pixel, .item = ItemAt(pixel), .dragFrom = GroundAt(pixel)};
    // Measured from its corner, the preview is picked up at once.
    if (press->item && press->item == SceneItems::Live().previewedItem)
        press->dragFrom = press->item->GetPosition(false);
}

void CameraManager::EndPress(const Press& ended) {
    const Vector2 pixel = Input::PointerPosition();
    const auto point = Screen::IsOverUi(pixel) ? std::nullopt : GroundAt(pixel);
    const bool isShort = Time::Now() - ended.time < ShortTapSeconds && Distance(pixel, ended.pixel) < ShortTapPixels;
    if (point && isShort && !ended.pinchStart) {
        ShowTapAnim("effects/tap", *point);
        OnBaseTap.Raise(*point);
    }
    if (ended.dragging) return OnItemDragStop.Raise();
    if (!point || ended.panning || ended.pinchStart) return;

    const auto item = ItemAt(pixel);
    if (item) OnItemTap.Raise({.baseItem = item});
    // A spell may be cast on a building.
    if (isMovable && (!item || SceneItems::Live().selectedSpell)) OnTapGround.Raise({.point = *point});
}

void CameraManager::UpdateBaseItemMove() {
    if (press->panning || press->pinchStart || !press->dragFrom || !CanDrag(press->item)) return;
    const auto point = GroundAt(Input::PointerPosition());
    if (!point) return;
    if (!press->dragging) {
        if (Distance(*point, *press->dragFrom) < DragThreshold) return;
        press->dragging = true;
        panVelocity = {};
        // A view still gliding would carry the item away from under the finger, or hide it once let go.
        moving.Stop();
        // The item is held where it was pressed, however far the pointer has jumped since.
        OnItemDragStart.Raise({MainCamera->ScreenToGround(press->pixel), SceneItems::Live().selectedItem});
    }
    OnItemDrag.Raise({*point, SceneItems::Live().selectedItem});
}

void CameraManager::UpdateScenePan() {
    const auto fingers = Fingers();
    if (fingers.empty()) return;
    const auto point = GroundAt(fingers.size() == 1 ? fingers[0] : (fingers[0] + fingers[1]) / 2);
    if (std::exchange(press->fingers, int(fingers.size())) != int(fingers.size()) || !press->grabbed)
        press->grabbed = point;
    if (!point) return;
    if (!press->panning) {
        if (Distance(*press->grabbed, *point) < PanThreshold) return;
        press->panning = true;
        press->grabbed = point;
        // The child takes the view over from a glide.
        moving.Stop();
        StopShake();
    }
    panVelocity = *press->grabbed - *point;
    Pan(panVelocity);
}

void CameraManager::UpdatePanInertia() {
    if (panVelocity.Length() < SlowestGlide) {
        panVelocity = {};
        return;
    }
    panVelocity = panVelocity * (1 - Damping);
    Pan(panVelocity);
}

void CameraManager::UpdateSceneZoom() {
    const float size = MainCamera->orthographicSize;
    float wanted = size - Input::Wheel() * ZoomPerNotch;
    if (const auto fingers = Fingers(); press && fingers.size() == 2) {
        // The view scales until the ground between the fingers is as wide as when they came down.
        const float span = Distance(MainCamera->ScreenToGround(fingers[0]), MainCamera->ScreenToGround(fingers[1]));
        if (!press->pinchStart || press->pinchFingersLifted) press->pinchStart = span;
        press->pinchFingersLifted = false;
        const float screenRatio = std::max(1.f, std::floor(Screen::Size().x / Screen::Size().y));
        wanted += (*press->pinchStart - span) / (2 * screenRatio);
    } else if (press) {
        press->pinchFingersLifted = true;
    }
    wanted = SettleZoom(wanted);
    if (std::abs(wanted - size) < 1e-3f) return;
    MainCamera->orthographicSize = wanted;
    ClampCamera();
}
