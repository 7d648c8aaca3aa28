#pragma once

#include "core/boot/BootServices.h"
#include "core/boot/PlayLogs.h"
#include "core/util/ClassSingleton.h"
#include "engine/runtime/Routine.h"
#include "records/Common.h"

#include <string>

namespace Marrowbright::UI::Controller {

/// The boot scene's controller, alive for the whole run. It swaps the views "MainMenu" and "MainScene" beneath the
/// loading screen, and is where every way of signing in ends.
class UIController : public ClassSingleton<UIController> {
public:
    explicit UIController(const BootServices& services) : services(services) {}

    /// Stores the session and opens the base. Throws, and stores nothing, when the token cannot be decoded.
    static void Login(const std::string& token);
    /// Signs in with a sign-on page's message: Base64 of a JSON object with a "token". False when it is no such thing.
    static bool LoginWithBase64(const std::string& base64);

    /// Loads a view in place of the current one. Dropped while another view is loading.
    static void switchView(const std::string& name);
    /// The view on show; empty before the first.
    static std::string current();
    /// The sign-in view has been made and no other view is on its way.
    static bool FormIsIn();

    static void SetLoadingText(const std::string& text);
    static void SetLoadingErrorText(const std::string& text);
    /// Takes the loading screen away.
    static void doneLoading();
    /// Starts the login music, once a run. It waits for the sign-in form, or for the loading screen's word on why there
    /// is none, so that the form's first picture does not wait for the sound; and for the splash to have gone.
    static void StartMusic();
    /// This run's moments, for its session log; empty before the boot scene is there.
    static PlayLogs::Run* PlayRun();
    /// What the boot scene asks of the server; empty before the boot scene is there.
    static const BootServices* Services();
    /// Where the child says that it plays, for the rest of the run; None until it is asked, or while there is no boot
    /// scene.
    static Common::TimeOfDay GetTimeOfDay();
    static void SetTimeOfDay(Common::TimeOfDay time);

private:
    void Start() override;
    Routine LoadView(std::string name);
    Routine PlayMusicOnceSeen();

    const BootServices& services;
    PlayLogs::Run run;
    std::string currentView;
    Common::TimeOfDay timeOfDay = Common::TimeOfDay::None;
    bool isLoadingView = false;
    bool musicStarted = false;
};

} // namespace Marrowbright::UI::Controller

using Marrowbright::UI::Controller::UIController;
