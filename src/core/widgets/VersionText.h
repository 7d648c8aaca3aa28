#pragma once

#include "engine/runtime/Application.h"
#include "engine/ui/Label.h"

/// A label that shows the game's version.
class VersionText : public Label {
    void Start() override { SetText(Application::Version()); }
};
