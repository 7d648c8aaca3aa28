#pragma once

#include <numbers>

#include "engine/runtime/Component.h"

/// The orthographic camera, always at Euler (45, 45, 0): it looks down across the grid from its object's position.
/// The world is drawn while one is active. Screen points are window pixels from the lower left corner.
class Camera : public Component {
public:
    static constexpr float Diagonal = std::numbers::sqrt2_v<float> / 2;
    static constexpr Vector3 Right{Diagonal, 0, -Diagonal};
    static constexpr Vector3 Up{0.5f, Diagonal, 0.5f};
    static constexpr Vector3 Forward{0.5f, -Diagonal, 0.5f};

    /// The camera that was activated last; empty when there is none.
    static Ref<Camera> Main();
    /// Where a point or a direction lies in the plane of the screen, in world units.
    static Vector2 Project(Vector3 world);

    /// Half the height of the view, in world units.
    float orthographicSize = 10;

    float PixelsPerUnit() const;
    Vector2 WorldToScreen(Vector3 world) const;
    /// The point of the plane y = 0 that is seen there.
    Vector3 ScreenToGround(Vector2 screen) const;

private:
    void OnEnable() override;
    void OnDisable() override;
};
