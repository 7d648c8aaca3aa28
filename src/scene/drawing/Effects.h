#pragma once

#include "engine/runtime/Component.h"

/// Makes the object a passing effect above the base: it plays one animation of a built-in rig, and destroys itself.
void PlayEffect(Object& object, const std::string& rig, const std::string& animation);

/// Spikes that shoot from the ground for a second where a splash attack lands.
class SplashTileController : public Component {
private:
    void Start() override;
};
