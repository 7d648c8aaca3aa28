/*
 * Connects the sign-in forms to the game around them. A success passes its token to the boot
 * controller, a failure goes to the log, and the sound toggle drives both the stored preference
 * and the music. The listeners are free functions, since they need nothing from the component.
 */
#include "account/login/LoginModule.h"

#include "account/login/LoginModulePrefs.h"
#include "api/Player.h"
#include "core/Config.h"
#include "core/boot/UIController.h"
#include "core/media/SoundManager.h"
#include "core/util/Logging.h"
#include "engine/runtime/Application.h"
#include "net/APIUtils.h"
#include "net/EnvironmentTypes.h"
#include "net/Masking.h"

namespace {

void OnLoginSuccess(const UniversalLoginResponse& response) {
    // The sign-in method is set before Login takes over. A username sign-in sets an empty name,
    // which replaces that of an earlier provider.
    const auto method = response.loginMethod;
    APIUtils::setSignInMethod(method == LoginMethod::Google   ? "Google"
                              : method == LoginMethod::Apple  ? "Apple"
                              : method == LoginMethod::Clever ? "Clever"
                                                              : "");
    UIController::Login(response.token);
}

void OnLoginFailed(const Error& error) {
    std::string line = fmt::format("[LOGIN-MODULE] {}", error.what());
    if (error.inner) line += fmt::format(" | {}", error.inner->what());
    // The line is masked as a whole, after the inner error has been added, so that both messages
    // are covered.
    BrimwoldLogger::LogError(MaskSecrets(line));
}

void OnSoundEnabledStateChanged(bool isSoundEnabled) {
    LoginModulePrefs::SetSoundEnabledPref(isSoundEnabled);
    // Muted and enabled being equal means that the music disagrees with the toggle: muted and
    // switched on, or playing and switched off. In the other two cases a toggle would turn it the
    // wrong way.
    if (SoundManager::IsMusicMuted() == isSoundEnabled) SoundManager::ToggleMusic(false);
}

} // namespace

void LoginModule::Awake() {
    const bool isDev = Config::GetSelectedEnvionment() == Brimwold::EnvironmentTypes::Dev;
    versionLabel->SetText((isDev ? "dev - " : "") + Application::Version());
    // Set without notifying, so that showing the preference does not store it again.
    soundToggle->SetOnWithoutNotify(LoginModulePrefs::GetSoundEnabledPref());

    loginView->OnLoginSuccess.Add(this, OnLoginSuccess);
    loginView->OnLoginFailed.Add(this, OnLoginFailed);
    soundToggle->OnValueChanged.Add(this, OnSoundEnabledStateChanged);
}

void LoginModule::Start() {
    soundToggle->IsOn() ? SoundManager::ResumeMusic() : SoundManager::MuteMusic();
}
