#pragma once

#include "core/windows/ITrackableWindow.h"
#include "core/windows/WindowScript.h"
#include "engine/ui/Button.h"

/// Asks for a rating on the game's store page.
class RequestRate : public WindowScript, public ITrackableWindow {
public:
    std::string WindowID() const override { return "RequestRateWindow"; }
    void Close() override;

private:
    void Awake() override;
    void ClickYes();

    Child<Button> yesButton{this, "Yes"};
    Child<Button> noButton{this, "No"};
};
