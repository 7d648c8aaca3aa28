#pragma once

#include "engine/ui/Element.h"

/// The splash: fades its greeting in, holds it, fades it out, and gives way to the boot scene.
class FadeScreen : public Component {
    void Awake() override;
    void Start() override;
    Routine Play();
    /// Takes the greeting from one alpha to the other over the frames that the child sees.
    Routine Fade(float from, float to);

    Child<Element> group{this, "Greeting"};
    /// Of the last fade.
    float elapsed = 0;
};
