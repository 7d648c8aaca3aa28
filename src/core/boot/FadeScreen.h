#pragma once

#include "engine/ui/Element.h"

/// The splash: fades its greeting in, holds it, fades it out, and gives way to the boot scene.
class FadeScreen : public Component {
    void Awake() override;
    void Start() override;
    Routine Play();

    Child<Element> group{this, "Greeting"};
};
