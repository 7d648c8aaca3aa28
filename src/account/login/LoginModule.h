#pragma once

#include "account/login/LoginView.h"
#include "engine/ui/Toggle.h"

/// The scene "MainMenu". It joins the sign-in forms to the rest of the game: the music, the log, and the boot
/// controller, which takes every successful sign-in from here.
class LoginModule : public Component {
private:
    void Awake() override;
    void Start() override;

    Child<LoginView> loginView{this, ""};
    Child<Toggle> soundToggle{this, "sound-toggle"};
    Child<Label> versionLabel{this, "version"};
};
