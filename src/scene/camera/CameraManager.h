#pragma once

#include "engine/runtime/Component.h"
#include "scene/camera/CameraEvent.h"

#include <optional>
#include <vector>

class Camera;

/// Owns the camera, and turns the pointer into what the player means by it: a tap on an item or on the ground, a drag
/// of the selected item, a pan that glides on, or a zoom by pinch or wheel. SceneInteractionManager acts on the taps
/// and drags. Its own object is the rig, which shakes; the camera below it pans and zooms.
///
/// The static operations do nothing while there is no base. The gestures are in CameraGestures.cpp.
class CameraManager : public Component {
public:
    using CameraEvent = ::CameraEvent;

    static inline Ref<CameraManager> instance;
    /// A short tap anywhere, with its ground point.
    Event<Vector3> OnBaseTap;

    Ref<Camera> MainCamera;
    Event<const CameraEvent&> OnItemTap;
    Event<const CameraEvent&> OnItemDragStart;
    Event<const CameraEvent&> OnItemDrag;
    Event<> OnItemDragStop;
    Event<const CameraEvent&> OnTapGround;

    /// `zoomDistance` is half the height of the view, in cells. Without `isMovable` the player can neither pan nor zoom
    /// until a later move allows it.
    static void ZoomOnPosition(Vector3 newPosition, float zoomDistance, int steps, bool isMovable);
    static void ZoomOnPositionSmoothed(Vector3 newPosition, float zoomDistance, float seconds, bool isMovable);
    /// Glides to show these items whole with the bubbles above them, centred, and no closer than `closest`, between
    /// the shares of the screen that the counters at its top and a dialogue box at its bottom may take.
    static void ShowWholeSmoothed(const std::vector<Ref<BaseItemScript>>& items, float closest, float seconds,
                                  bool isMovable, float coveredAbove = 0, float coveredBelow = 0);
    static void AllowMoving() {
        if (instance) instance->isMovable = true;
    }
    static Vector3 GetCamPositionFromBaseItemPosition(Vector3 baseItemPosition);
    /// Ignored during a glide, and soon after another shake.
    static void ShakeCamera(float amount = 0.3f, float duration = 0.3f);

    /// Marks a place to deploy troops, until DestroyPlaceTaps().
    static void ShowPlaceTapAnim(Vector3 tapPosition);
    static void DestroyPlaceTaps();
    /// Where the arrow over a mark at that place is drawn, as high as it bobs, in pixels from the lower left.
    static Rect PlaceTapArrowPixels(Vector3 tapPosition);
    static void ShowHeroPlace(Vector3 tapPosition);

private:
    /// One use of the pointer, from the button or the first finger going down until the last is up.
    struct Press {
        double time = 0;
        Vector2 pixel;
        Ref<BaseItemScript> item;
        /// The ground point from which a drag is measured.
        std::optional<Vector3> dragFrom;
        /// The ground point that stays under the fingers.
        std::optional<Vector3> grabbed;
        int fingers = 0;
        bool dragging = false;
        bool panning = false;
        /// The ground distance between two fingers when their pinch began.
        std::optional<float> pinchStart;
        bool pinchFingersLifted = false;
    };

    void Awake() override;
    void Update() override;

    void BeginPress();
    void EndPress(const Press& ended);
    void UpdateBaseItemMove();
    void UpdateScenePan();
    void UpdatePanInertia();
    void UpdateSceneZoom();
    std::optional<Vector3> GroundAt(Vector2 pixel) const;

    void Pan(Vector3 delta);
    void ClampCamera();
    void StartMove(Routine move, bool movable);
    Routine MoveTo(Vector3 position, float size, float seconds, bool eased);
    Routine Shake(float amount, float duration);
    void StopShake();
    void ShowTapAnim(const char* art, Vector3 position);

    std::optional<Press> press;
    bool isMovable = true;
    /// A displacement per frame.
    Vector3 panVelocity;
    RoutineHandle moving;
    RoutineHandle shaking;
    double waitToShake = 0;
    std::vector<Ref<Object>> placeTaps;
};
