/*
 * Registers core's screens, windows and effects as templates, each under a name and with its QML
 * file. Where a template needs more, the call also names a script type or passes a function that
 * sets it up, and those functions hand on the services and answers given to RegisterCore().
 */
#include "core/RegisterCore.h"

#include "core/boot/FadeScreen.h"
#include "core/boot/LoadingScreen.h"
#include "core/boot/UIController.h"
#include "core/boot/UIRouteController.h"
#include "core/dialogs/AlertController.h"
#include "core/dialogs/ConfirmController.h"
#include "core/dialogs/IdleWindowScript.h"
#include "core/dialogs/InternetConnectionWindowScript.h"
#include "core/dialogs/LoadingWindowScript.h"
#include "core/dialogs/RequestRate.h"
#include "core/effects/SparkleController.h"
#include "core/media/SoundManager.h"
#include "core/media/StreamVideo.h"
#include "core/notices/NotifAlertController.h"
#include "core/notices/NotificationPromptController.h"
#include "core/windows/SceneEnteringWindowScript.h"

void RegisterCore(const BootServices& services, const FeatureAnswers* answers) {
    using Templates::Register;

    Register<FadeScreen>("Splash", "core/boot/Splash.qml");
    // This function, like those below, refers to the caller's BootServices and does not copy it,
    // so that object must outlive the templates and what is made from them.
    Register("UIController", "core/boot/BootScene.qml", [&services](Object& scene) {
        // The loading screen's script goes on the part of that name, while both controllers go on
        // the scene itself.
        scene.Require("LoadingScreen").Add<LoadingScreen>();
        scene.Add<UIController>(services);
        scene.Add<UIRouteController>();
    });

    Register("WindowsContainer", "core/windows/WindowsContainer.qml");
    Register<SceneEnteringWindowScript>("SceneEnteringWindow", "core/windows/SceneEnteringWindow.qml");
    Register<AlertController>("AlertWindow", "core/dialogs/AlertWindow.qml");
    // Needs no script type of its own, so it uses plain WindowScript, as ShadowOverlay does.
    Register<WindowScript>("BuildersBusyWindow", "core/dialogs/BuildersBusyWindow.qml");
    Register<ConfirmController>("ConfirmWindow", "core/dialogs/ConfirmController.qml");
    Register<IdleWindowScript>("IdleWindow", "core/dialogs/IdleWindow.qml");
    Register<InternetConnectionWindowScript>(
        "InternetWindow", "core/dialogs/InternetWindow.qml",
        [&services](InternetConnectionWindowScript& window) { window.services = &services; });
    Register<LoadingWindowScript>("LoadingWindow", "core/dialogs/LoadingWindow.qml");
    Register<RequestRate>("RateRequest", "core/dialogs/RateRequest.qml");
    Register<WindowScript>("ShadowOverlay", "core/dialogs/ShadowOverlay.qml");
    Register<NotifAlertController>("NotifAlertWindow", "core/notices/NotifAlertWindow.qml",
                                   [&services](NotifAlertController& toast) { toast.services = &services; });
    // `answers` is captured by value because it is a pointer parameter, which is gone once
    // RegisterCore() returns; a reference to it would dangle. What it points to must still outlive
    // the window.
    Register<NotificationPromptController>("NotificationWindow", "core/notices/NotificationWindow.qml",
                                           [&services, answers](NotificationPromptController& news) {
                                               news.services = &services;
                                               news.answers = answers;
                                           });
    Register<StreamVideo>("VideoWindow", "core/media/VideoWindow.qml");
    Register<Sparkle>("Sparkle", "core/effects/Sparkle.qml");

    // Runs on each call of RegisterCore(), unlike a registration under a name, so a second call
    // would add the click sound again.
    Button::OnAnyClick.AddForever(SoundManager::PlayClickSound);
}
