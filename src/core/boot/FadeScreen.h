#pragma once

#include "engine/ui/Element.h"

/// The splash: brings the boot scene in beneath itself, fades its greeting in, holds it until the sign-in view is made
/// (or the loading screen has something to say), fades it out, and takes itself away.
class FadeScreen : public Component {
public:
    /// While the splash covers the window.
    static inline Ref<FadeScreen> instance;

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    Routine Play();
    /// Takes the greeting from one alpha to the other over the frames that the child sees.
    Routine Fade(float from, float to);

    Child<Element> group{this, "Greeting"};
    /// Of the last fade.
    float elapsed = 0;
};
