#pragma once

#include "engine/runtime/Component.h"

/// Destroys its object some game time after it has started.
class DestroyInSeconds : public Component {
public:
    float seconds = 1;

protected:
    void Start() override {
        After(seconds, [this] { Destroy(); });
    }
};
