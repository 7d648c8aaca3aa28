#pragma once

#include "engine/runtime/Component.h"
#include "hud/help/StepSets.h"

/// The three illustrated steps inside the guided help dialog. Its layout is StepPopup.qml.
class StepPopupController : public Component {
public:
    void InitPopup(const StepSet& set);
};
