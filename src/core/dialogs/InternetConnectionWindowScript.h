#pragma once

#include "core/boot/BootServices.h"
#include "core/windows/WindowScript.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

/// Shown after several saves in a row have failed. The only way out is a retry that succeeds.
class InternetConnectionWindowScript : public WindowScript {
public:
    static inline Ref<InternetConnectionWindowScript> instance;

    /// What saves the base when the player tries again; its template sets it.
    const BootServices* services = nullptr;

private:
    void Awake() override;
    void OnDestroy() override;
    void Retry();
    void ShowOutcome(bool saved);

    Child<Element> dialog{this, ""};
    Child<Label> message{this, "Message"};
    Child<Button> okButton{this, "OKButton"};
    Child<Button> closeButton{this, "CloseButton"};
    /// The menus that were open below, hidden while this one is up.
    std::vector<Ref<Object>> covered;
};
