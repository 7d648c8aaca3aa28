/*
 * Opens the windows that need more than their rule: data to hand over, a condition to check, a
 * visit to report or another window to close first. Most go through Open() and act on the Ref it
 * returns, so when nothing opened there is no data set and no visit reported. The tutorial step
 * and the hero menu's gate come from the services and answers given to the manager, and without
 * them nothing is held back.
 */
#include "core/Config.h"
#include "core/Constants.h"
#include "core/PlayReports.h"
#include "core/boot/UIRouteController.h"
#include "core/dialogs/AlertController.h"
#include "core/dialogs/ConfirmController.h"
#include "core/dialogs/IdleWindowScript.h"
#include "core/notices/NotificationPromptController.h"
#include "core/windows/SceneEnteringWindowScript.h"
#include "core/windows/UIManager.h"
#include "core/windows/WindowRoles.h"

// The openers of UIManager that do more than apply their template's rule.

namespace {

// Closes the newest window of that name and leaves older ones open.
void CloseIfOpen(std::string_view name) {
    if (const Ref<WindowScript> window = UIManager::Find(name)) window->Close();
}

} // namespace

void UIManager::ShowRankings(std::string_view window, const std::string& screenName) {
    // The first steps of the tutorial keep the rankings closed.
    const BootServices* services = instance ? instance->services : nullptr;
    // Steps 1 to 4 return here; 0, which also stands for missing services, and 5 onwards go on to
    // open the window.
    if (const int step = services ? services->TutorialStep() : 0; step > 0 && step <= 4) return;
    if (!Open(window)) return;
    PlayReports::Current().ScreenVisited(screenName, Constants::screen_base);
    PlayReports::Current().InfoScreenViewed(screenName);
}

void UIManager::ShowAlert(const std::string& alertText, float secs) {
    // Open() gives an empty Ref while no base is loaded or the template is not registered, and the
    // boot scene's alert then takes the text.
    if (const auto alert = Open<AlertController>("AlertWindow"))
        alert->SetData(alertText, secs);
    else
        UIRouteController::ShowAlert(alertText, secs);
}

void UIManager::ShowConfirm(const std::string& confirmText, std::function<void()> yesCallback,
                            std::function<void()> noCallback) {
    // When no window opens, both callbacks are dropped without being called, so a caller must not
    // count on an answer.
    if (const auto confirm = Open<ConfirmController>("ConfirmWindow"))
        confirm->SetInfo(confirmText, std::move(yesCallback), std::move(noCallback));
}

void UIManager::ShowInputConfirm(const std::string& confirmText, std::function<void(const std::string&)> yesCallback,
                                 std::function<void()> noCallback) {
    if (const auto confirm = Open<ConfirmController>("ConfirmWindow"))
        confirm->SetInputInfo(confirmText, std::move(yesCallback), std::move(noCallback));
}

Ref<IdleWindowScript> UIManager::ShowIdleWindow() {
    return Open<IdleWindowScript>("IdleWindow");
}

void UIManager::ShowNotificationPrompt(const std::string& title, const std::string& btnText,
                                       Common::NotificationActions action, const std::string& desc) {
    if (const auto prompt = Open<NotificationPromptController>("NotificationWindow"))
        prompt->ShowNotification(title, btnText, action, desc);
}

void UIManager::ShowNotificationPrompt(const CatalogueNotification& notif) {
    if (const auto prompt = Open<NotificationPromptController>("NotificationWindow")) prompt->ShowNotification(notif);
}

void UIManager::ShowSceneEnteringWindow(std::function<void()> afterEntered) {
    // Only the newest clouds are ever told to leave, so older ones would stay for good.
    CloseIfOpen("SceneEnteringWindow");
    // The action belongs to the clouds: if they cannot be opened, it does not run.
    if (const auto clouds = Open<SceneEnteringWindowScript>("SceneEnteringWindow"))
        clouds->ShowCloud(std::move(afterEntered));
}

void UIManager::HideSceneEnteringWindow() {
    // Clouds set this instance as they wake, so it refers to the newest ones. They do not vanish
    // here but leave in their own time.
    if (const auto clouds = SceneEnteringWindowScript::instance) clouds->ExitCloud();
}

void UIManager::ShowBuildersBusyWindow() {
    SplashWindow(0.8f, "BuildersBusyWindow");
}

void UIManager::ShowRateRequest() {
    if (Config::Get("package_id")) Open("RateRequest");
}

void UIManager::ShowGameOverlayWindow() {
    Open("GameOverlayWindow");
    ShowResourceOverlay(true);
}

void UIManager::ShowAttackOverlayWindow() {
    Open("AttackOverlayWindow");
    ShowResourceOverlay(true);
}

void UIManager::ShowResourceOverlay(bool active) {
    if (active)
        Open("ResourceOverlayWindow");
    else
        CloseIfOpen("ResourceOverlayWindow");
}

void UIManager::HideItemOptions() {
    CloseIfOpen("ItemOptionsWindow");
}

void UIManager::ShowShopWindow(const std::string& fromScreen) {
    if (Open("ShopWindow")) PlayReports::Current().ScreenVisited(Constants::screen_shop, fromScreen);
}

void UIManager::ShowLeaderboardWindow() {
    ShowRankings("LeaderboardWindow", Constants::screen_leaderboard);
}

void UIManager::ShowShardRankings() {
    ShowRankings("ShardRankingsWindows", "shard-rankings");
}

void UIManager::ShowAttackLogWindow() {
    if (Open("AttackLogWindow")) PlayReports::Current().ScreenVisited(Constants::screen_attack_log, {});
}

void UIManager::ShowTimeBoostWindow() {
    if (Open("TimeBoostWindow")) PlayReports::Current().InfoScreenViewed("Timeboost Window");
}

void UIManager::ShowHeroWindow() {
    // Each link may be absent: the manager, its answers, or the gate in them. Any gap gives no
    // gate, hence no level, and the window opens. With a gate that answers 12, the player gets an
    // alert naming level 12 for 4 seconds instead.
    const HeroMenuGate* gate = instance && instance->answers ? instance->answers->heroMenu.Get() : nullptr;
    if (const auto level = gate ? gate->LevelStillRequired() : std::nullopt)
        ShowAlert(fmt::format("Hero Hub unlocked at Vizidu Vuzi Lvl {}!", *level), 4);
    else
        Open("HeroWindow");
}

void UIManager::ShowChooseSkinWindow(Common::GameWindow fromWindow) {
    // The rule makes this a menu, so Open() stores fromWindow before the window wakes, and
    // OpenWindow() can be asked from there.
    Open("ChooseSkinWindow", fromWindow);
}

void UIManager::ShowTrainTroopsWindow(bool closeAllMenus) {
    // Closed before the opening, or the new window, itself a menu, would be closed too.
    // HasWindow() keeps the other menus open when there is nothing to replace them.
    if (closeAllMenus && HasWindow("TrainTroopsWindow")) CloseAllMenus();
    Open("TrainTroopsWindow");
}

void UIManager::ShowNewSeasonWindow(bool showRecentReward) {
    // The window opens whatever the flag says; the flag only decides whether it is told to snap.
    const auto season = Open<SeasonRewardsView>("SeasonMenuWindow");
    if (season && showRecentReward) season->SnapToRecentRewardOnStart();
}

Ref<WindowScript> UIManager::ShowUsernameChangedWindow() {
    const Ref<WindowScript> window = Open("UsernameFixWindow");
    // Open() has just raised the tutorial overlay, so this puts the window above it.
    if (window) window->SetDrawOrder(-1);
    return window;
}
