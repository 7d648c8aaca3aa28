#include "core/boot/UIController.h"

#include "core/Session.h"
#include "core/boot/FadeScreen.h"
#include "core/boot/LoadingScreen.h"
#include "core/boot/UIRouteController.h"
#include "core/media/SoundManager.h"
#include "core/util/JwtDecoder.h"
#include "core/windows/WindowRoles.h"
#include "engine/crypto/Base64.h"
#include "engine/json/Json.h"
#include "engine/platform/Platform.h"
#include "engine/runtime/Scenes.h"
#include "engine/runtime/Time.h"

namespace {

void OnFocusLost(PlayLogs::Run& run) {
    const float now = Time::RealSinceStartup();
    run.lostFocusTimepoint = now;
    auto* shown = Session::CurrentPart<PlayLogs::Question>();
    if (const auto question = Session::Read<QuestionShown>().window; question && shown) {
        PlayLogs::QuestionLog& log = shown->currentQuestion;
        (question->IsAnswerPartShown() ? log.lostQuestionFocusTimepoint : log.lostPassageFocusTimepoint) = now;
    }
}

void OnFocusRegained(PlayLogs::Run& run) {
    const float now = Time::RealSinceStartup();
    run.totalGameTimeOutOfFocus += now - run.lostFocusTimepoint;
    const auto question = Session::Read<QuestionShown>().window;
    auto* shown = Session::CurrentPart<PlayLogs::Question>();
    if (!question || !shown) return;
    // A question that came up while the game was in the background has no moment of its own.
    const auto away = [&run, now](float since) { return now - std::max(since, run.lostFocusTimepoint); };
    if (question->IsAnswerPartShown())
        shown->totalQuestionTimeOutOfFocus += away(shown->currentQuestion.lostQuestionFocusTimepoint);
    else
        shown->totalPassageTimeOutOfFocus += away(shown->currentQuestion.lostPassageFocusTimepoint);
}

/// Long enough for the form's first picture to be on screen, and hardly noticed by a child.
constexpr float MusicAfterFormSeconds = 0.25f;

bool RefuseToken() {
    if (const auto* services = UIController::Services()) services->ForgetSignInMethod();
    Log::Info("Not valid token");
    return false;
}

} // namespace

void UIController::Start() {
    // The window's first focus is no return to the game.
    Platform::OnFocusChanged().Add(this, [this, hadFocus = true](bool hasFocus) mutable {
        if (std::exchange(hadFocus, hasFocus) != hasFocus) hasFocus ? OnFocusRegained(run) : OnFocusLost(run);
    });
    Platform::OnLowMemory().Add(this, SoundManager::ReleaseClips);
    // The splash may still be over it, greeting the child while the boot goes on beneath.
    if (Scenes::LoadedCount() == (FadeScreen::instance ? 2 : 1))
        After(0, UIRouteController::GoTo_MainMenu);
    else
        doneLoading();
}

void UIController::Login(const std::string& token) {
    if (auto* run = PlayRun()) run->LoginTime = Time::RealSinceStartup();
    const Json payload = ParseObject(JwtDecoder::DecodeJwt(token));
    if (const auto* services = Services()) services->KeepSignIn(token, IntField(payload, "educationUserId"));
    UIRouteController::GoTo_MainScene();
}

bool UIController::LoginWithBase64(const std::string& base64) {
    const std::optional<std::string> text = Base64Decode(Base64Normalizer::PadToken(base64));
    if (!text) return RefuseToken();
    const Json message = ParseObject(*text);
    if (!HasField(message, "token")) {
        if (const auto* services = Services()) services->ForgetSignInMethod();
        return false;
    }
    try {
        Login(StringField(message, "token"));
        return true;
    } catch (const InvalidTokenException&) {
        return RefuseToken();
    }
}

PlayLogs::Run* UIController::PlayRun() {
    const auto self = getInstance();
    return self ? &self->run : nullptr;
}

const BootServices* UIController::Services() {
    const auto self = getInstance();
    return self ? &self->services : nullptr;
}

Common::TimeOfDay UIController::GetTimeOfDay() {
    const auto self = getInstance();
    return self ? self->timeOfDay : Common::TimeOfDay::None;
}

void UIController::SetTimeOfDay(Common::TimeOfDay time) {
    if (const auto self = getInstance()) self->timeOfDay = time;
}

void UIController::switchView(const std::string& name) {
    Log::Info("SWITCH VIEW: {}", name);
    if (const auto self = getInstance(); self && !self->isLoadingView) self->StartRoutine(self->LoadView(name));
}

Routine UIController::LoadView(std::string name) {
    isLoadingView = true;
    const auto load = Scenes::LoadAdditive(name);
    load->allowActivation = false;
    co_await WaitUntil([&] { return load->progress >= SceneLoad::ReadyProgress; });
    // The old view goes first, so that nothing of it is left for the new one to find when it wakes.
    if (!currentView.empty()) {
        Scenes::Unload(currentView);
        co_await NextFrame();
    }
    load->allowActivation = true;
    isLoadingView = false;
    currentView = name;

    // The base takes the loading screen away itself, once it is drawn. The sign-in form's first picture shows it.
    if (name != UIRouteController::ui_MainMenu) co_return;
    const auto shown = std::make_shared<bool>(false);
    load->onDone = WhileAlive([this, name, shown] {
        if (currentView != name || isLoadingView) return;
        // Under the splash the form waits, made, until the greeting has gone; the splash then uncovers it.
        if (!FadeScreen::instance) doneLoading();
        *shown = true;
    });
    co_await WaitUntil([&] { return load->isDone; });
    if (!*shown) co_return;
    co_await WaitWhile([] { return bool(FadeScreen::instance); });
    co_await WaitSeconds(MusicAfterFormSeconds);
    StartMusic();
}

void UIController::StartMusic() {
    const auto self = getInstance();
    if (!self || std::exchange(self->musicStarted, true)) return;
    self->StartRoutine(self->PlayMusicOnceSeen());
}

Routine UIController::PlayMusicOnceSeen() {
    // The greeting is heard as it has always been: in silence.
    co_await WaitWhile([] { return bool(FadeScreen::instance); });
    SoundManager::PlayLoginMusic();
}

bool UIController::FormIsIn() {
    const auto self = getInstance();
    return self && self->currentView == UIRouteController::ui_MainMenu && !self->isLoadingView &&
           Scenes::Find(self->currentView);
}

std::string UIController::current() {
    return getInstance() ? getInstance()->currentView : "";
}

void UIController::SetLoadingText(const std::string& text) {
    if (LoadingScreen::instance) LoadingScreen::instance->SetText(text);
}

void UIController::SetLoadingErrorText(const std::string& text) {
    if (LoadingScreen::instance) LoadingScreen::instance->SetErrorText(text);
}

void UIController::doneLoading() {
    if (LoadingScreen::instance) LoadingScreen::instance->SetActive(false);
}
