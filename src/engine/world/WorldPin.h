#pragma once

#include "engine/runtime/Component.h"

/// Keeps a layout over its object's place in the world, above all art and below every window. It keeps its size at
/// every zoom, and its buttons work as any others. Create the template below a thing in the world, with this on its
/// root (`Child<WorldPin> pin{this, ""}`), and move it by the object's `position`.
class WorldPin : public Component {
public:
    WorldPin();
    ~WorldPin() override;

    /// The point of the layout that lies on the place, from (0, 0) at its lower left to (1, 1).
    Vector2 pivot{0.5f, 0};
    /// In the plane of the screen, in cells, y up.
    Vector2 offset;
    /// Higher is on top; among equals, the nearer.
    int order = 0;

private:
    struct Holder;

    void OnAttach() override;
    void OnEnable() override;
    void OnDisable() override;
    void Follow();

    std::unique_ptr<Holder> holder;
};
