#pragma once

#include "core/windows/WindowScript.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

/// A message whose only way out is OK. It tells the player that their session has expired.
class IdleWindowScript : public WindowScript {
public:
    /// OK was pressed; the window closes next.
    Event<> OnUserCancelledConfirmedActivity;

    void ShowText(const std::string& text) { message->SetText(text); }

private:
    void Awake() override;

    Child<Label> message{this, "Message"};
    Child<Button> okButton{this, "OK"};
};
