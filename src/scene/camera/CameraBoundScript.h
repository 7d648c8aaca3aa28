#pragma once

#include "engine/runtime/Component.h"

/// The part of the world that the player may look at: a rectangle in the plane of the screen, centred on this object.
class CameraBoundScript : public Component {
public:
    static inline Ref<CameraBoundScript> instance;

    explicit CameraBoundScript(Vector2 size) : size(size) {}

    /// How far a view must move, in the plane of the screen, to lie inside. One that is too large is centred.
    Vector2 Correction(const Rect& view) const;

private:
    void Awake() override { instance = this; }

    Vector2 size;
};
