#include "scene/camera/CameraManager.h"

#include "engine/runtime/Random.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/Tween.h"
#include "engine/ui/Screen.h"
#include "engine/world/Art.h"
#include "engine/world/Camera.h"
#include "engine/world/Renderers.h"
#include "scene/SceneManager.h"
#include "scene/camera/CameraBoundScript.h"
#include "scene/items/BaseItemScript.h"

namespace {

constexpr Vector3 StartFocus{22, 0, 22};
constexpr float StartSize = 16;
constexpr float SecondsBetweenShakes = 1.5f;
/// As the guidance's arrows.
constexpr Color PointerColour = Color::Rgb(0xffc53d);
constexpr auto PointerArt = "markers/pointer";
/// How high the arrow over a mark bobs, in cells of the screen's plane.
constexpr float PointerBob = 0.4f;

bool IsNearTheBase(Vector3 point) {
    return std::abs(point.x) < 100;
}

/// Bobs above the place where it was put, as the guidance's arrow over an item does.
class Bobbing : public Component {
    void Start() override { rest = GetObject().position; }
    void Update() override {
        GetObject().position =
            rest + Vector3{0, PointerBob * float(std::abs(std::sin(Time::Now() * 4))) / Camera::Up.y, 0};
    }

    Vector3 rest;
};

Ref<Object> CreateEffect(const char* art, Vector3 position, bool loop) {
    const auto effect = Object::Create(art, SceneManager::instance->ParticlesContainer);
    effect->position = position;
    const auto renderer = effect->Add<SkeletonRenderer>(Art::Skeleton(art));
    renderer->layer = WorldLayer::Marks;
    renderer->skeleton.Play("burst", loop);
    return effect;
}

Vector3 RandomPointInUnitBall() {
    for (;;) {
        const Vector3 point{Random::Range(-1.f, 1.f), Random::Range(-1.f, 1.f), Random::Range(-1.f, 1.f)};
        if (point.SqrLength() <= 1) return point;
    }
}

} // namespace

void CameraManager::Awake() {
    instance = this;
    MainCamera = Object::Create("MainCamera", &GetObject())->Add<Camera>();
    MainCamera->GetObject().position = GetCamPositionFromBaseItemPosition(StartFocus);
    MainCamera->orthographicSize = StartSize;
    Screen::OnResized().Add(this, &CameraManager::ClampCamera);
}

Vector3 CameraManager::GetCamPositionFromBaseItemPosition(Vector3 baseItemPosition) {
    return {baseItemPosition.x - 42, 60, baseItemPosition.z - 42};
}

void CameraManager::ZoomOnPosition(Vector3 newPosition, float zoomDistance, int steps, bool isMovable) {
    if (!instance) return;
    instance->StartMove(instance->MoveTo(newPosition, zoomDistance, float(steps) * Time::Delta, false), isMovable);
}

void CameraManager::ZoomOnPositionSmoothed(Vector3 newPosition, float zoomDistance, float seconds, bool isMovable) {
    if (instance) instance->StartMove(instance->MoveTo(newPosition, zoomDistance, seconds, true), isMovable);
}

void CameraManager::ShowWholeSmoothed(const std::vector<Ref<BaseItemScript>>& items, float closest, float seconds,
                                      bool isMovable, float coveredAbove, float coveredBelow) {
    // A little room round them, so that they do not touch the edges.
    constexpr float Room = 1.2f;
    // How far a collect bubble reaches above the art, in cells of the screen.
    constexpr float Bubble = 2;
    std::vector<Vector2> outline;
    for (const auto& item : items) {
        if (!item) continue;
        const Vector3 corner = item->GetPosition(), size = item->GetSize();
        for (const Vector3 point :
             {corner, corner + Vector3{size.x, 0, 0}, corner + Vector3{0, 0, size.z}, corner + size})
            outline.push_back(Camera::Project(point));
        outline.push_back(Camera::Project(item->GetObject().WorldPosition() + item->ArtOrigin()) +
                          Vector2{0, item->ArtHeight() + Bubble});
    }
    if (outline.empty()) return;
    float left = outline.front().x, right = left, low = outline.front().y, high = low;
    for (const Vector2 point : outline) {
        left = std::min(left, point.x), right = std::max(right, point.x);
        low = std::min(low, point.y), high = std::max(high, point.y);
    }
    const Vector2 screen = Screen::Size();
    const float above = std::clamp(coveredAbove, 0.f, 0.4f), below = std::clamp(coveredBelow, 0.f, 0.4f);
    const float free = 1 - above - below;
    const float size =
        std::max({closest, (right - left) / 2 / (screen.x / screen.y) * Room, (high - low) / 2 / free * Room});
    // The middle of the free band lies this far above the middle of the view.
    const Vector2 middle{(left + right) / 2, (low + high) / 2 - size * (below - above)};
    const Vector3 focus{(middle.x / Camera::Diagonal + 2 * middle.y) / 2, 0,
                        (2 * middle.y - middle.x / Camera::Diagonal) / 2};
    ZoomOnPositionSmoothed(focus, size, seconds, isMovable);
}

void CameraManager::StartMove(Routine move, bool movable) {
    panVelocity = {};
    isMovable = movable;
    moving.Stop();
    moving = StartRoutine(std::move(move));
}

Routine CameraManager::MoveTo(Vector3 position, float size, float seconds, bool eased) {
    const Vector3 from = MainCamera->GetObject().position;
    const Vector3 to = GetCamPositionFromBaseItemPosition(position);
    const float fromSize = MainCamera->orthographicSize;
    co_await Tween(seconds, eased ? Ease::InOutSine : Ease::Linear, [&](float progress) {
        MainCamera->GetObject().position = progress == 1 ? to : LerpUnclamped(from, to, progress);
        MainCamera->orthographicSize = progress == 1 ? size : LerpUnclamped(fromSize, size, progress);
    });
}

void CameraManager::Pan(Vector3 delta) {
    if (!std::isfinite(delta.SqrLength())) return;
    MainCamera->GetObject().position += delta;
    ClampCamera();
}

void CameraManager::ClampCamera() {
    if (!CameraBoundScript::instance) return;
    Vector3& position = MainCamera->GetObject().position;
    const Vector2 size = Screen::Size() / MainCamera->PixelsPerUnit();
    const Vector2 corner = Camera::Project(position) - size / 2;
    const Vector2 correction = CameraBoundScript::instance->Correction({corner.x, corner.y, size.x, size.y});
    // One cell along both axes of the ground is one unit up the screen.
    position += Camera::Right * correction.x + Vector3{correction.y, 0, correction.y};
}

void CameraManager::ShakeCamera(float amount, float duration) {
    if (!instance || Time::Now() <= instance->waitToShake || instance->shaking.IsRunning()) return;
    if (instance->panVelocity.Length() >= 0.1f) return;
    instance->waitToShake = Time::Now() + SecondsBetweenShakes;
    instance->shaking = instance->StartRoutine(instance->Shake(amount, duration));
}

Routine CameraManager::Shake(float amount, float duration) {
    for (float left = duration; left > 0.01f; left -= Time::Delta) {
        // The world jumps by whole pixels: a painter on the processor keeps what it painted of everything that stands
        // still and copies it to the new place, where a fraction of a pixel would have it all painted again.
        const float pixelsPerUnit = MainCamera->PixelsPerUnit();
        const Vector2 shift = Camera::Project(RandomPointInUnitBall() * amount) * pixelsPerUnit;
        GetObject().position = (Camera::Right * std::round(shift.x) + Camera::Up * std::round(shift.y)) / pixelsPerUnit;
        co_await NextFrame();
    }
    GetObject().position = {};
}

void CameraManager::StopShake() {
    shaking.Stop();
    GetObject().position = {};
}

void CameraManager::ShowPlaceTapAnim(Vector3 tapPosition) {
    if (!instance || !IsNearTheBase(tapPosition)) return;
    const Ref<Object> mark = CreateEffect("effects/tap", tapPosition, true);
    // The ring alone is faint on the grass: an arrow over it points the place out.
    const Ref<Object> pointer = Object::Create("Pointer", mark);
    const auto arrow = pointer->Add<SpriteRenderer>(Art::Picture(PointerArt), WorldLayer::Overlay);
    arrow->tint = PointerColour;
    pointer->Add<Bobbing>();
    instance->placeTaps.push_back(mark);
}

Rect CameraManager::PlaceTapArrowPixels(Vector3 tapPosition) {
    const Ref<Camera> camera = Camera::Main();
    const SpritePtr arrow = Art::Picture(PointerArt);
    if (!camera || !arrow) return {};
    // The art is measured with y down, from the place; the screen's pixels go up from the lower left.
    const ArtBounds art = arrow->Bounds();
    const Vector2 at = camera->WorldToScreen(tapPosition);
    const float pixels = camera->PixelsPerUnit();
    const float perArtUnit = pixels / ArtUnitsPerCell;
    return {at.x + art.left * perArtUnit, at.y - art.bottom * perArtUnit, art.Width() * perArtUnit,
            art.Height() * perArtUnit + PointerBob * pixels};
}

void CameraManager::DestroyPlaceTaps() {
    if (!instance) return;
    for (const auto& effect : std::exchange(instance->placeTaps, {}))
        if (effect) effect->Destroy();
}

void CameraManager::ShowHeroPlace(Vector3 tapPosition) {
    if (instance) instance->ShowTapAnim("effects/sparkles", tapPosition);
}

void CameraManager::ShowTapAnim(const char* art, Vector3 position) {
    if (!IsNearTheBase(position)) return;
    const auto effect = CreateEffect(art, position, false);
    effect->After(1, [effect] { effect->Destroy(); });
    SceneManager::PositionTapped(position);
}
