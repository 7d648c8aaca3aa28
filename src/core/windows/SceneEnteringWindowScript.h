#pragma once

#include "core/windows/WindowScript.h"
#include "engine/ui/Element.h"

/// The clouds that cover the base while it changes mode. However early they are told to leave, they first close fully
/// and stay for a second.
class SceneEnteringWindowScript : public WindowScript {
public:
    static inline Ref<SceneEnteringWindowScript> instance;

    /// With an action the clouds roll in and then run it; without one they are there at once.
    void ShowCloud(std::function<void()> afterEntered);
    void ExitCloud();

private:
    void Awake() override;
    Routine Enter(std::function<void()> afterEntered);
    Routine Exit();
    Routine Roll(float from, float to, Ease ease);

    Child<Element> cloud{this, ""};
    bool cloudEntered = false;
    bool exitingClouds = false;
};
