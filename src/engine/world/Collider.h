#pragma once

#include "engine/runtime/Component.h"

/// Makes its object a target for taps: a box in the world, and the standing art of the object and those below it, so
/// that the tip of a tower counts too. The ground needs none: see `Camera::ScreenToGround`.
class Collider : public Component {
public:
    explicit Collider(std::string layer) : layer(std::move(layer)) {}

    std::string layer;
    /// The box, relative to the object and scaled with it.
    Vector3 centre;
    Vector3 size{1, 0, 1};

    /// The enabled colliders of the layer under a point of the main camera's screen. Those whose art is drawn there
    /// come first, and among equals the nearest.
    static std::vector<Ref<Collider>> At(Vector2 screen, std::string_view layer);

private:
    void OnEnable() override;
    void OnDisable() override;

    bool BoxIsSeenAt(Vector3 groundPoint) const;
    /// What a point falls on, in the order in which hits count.
    enum class Hit { Overlay, Art, Box };
    Hit FrontmostAt(Vector3 groundPoint) const;
};
