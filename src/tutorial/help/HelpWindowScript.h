#pragma once

#include "core/windows/ITrackableWindow.h"
#include "core/windows/WindowScript.h"

/// The menu of help topics. Each opens its three steps over the menu.
class HelpWindowScript : public WindowScript, public ITrackableWindow {
public:
    std::string WindowID() const override { return "HelpWindow"; }

private:
    void Awake() override;
};
