/*
 * Turns a template name into a live window under one container, and keeps the list of windows and
 * the menu count in step. Open() looks up the rule, counts a menu, has ShowWindow() create and
 * list the window, and then marks it as a menu. On the way back WindowScript::Close() destroys the
 * window and, for a menu, calls MenuClosed(), which lowers the count and tells the listeners.
 * Until Awake() has set the instance, opening or finding a window gives an empty Ref.
 */
#include "core/windows/UIManager.h"

#include "core/QHEventManger.h"
#include "core/Session.h"
#include "core/boot/UIController.h"
#include "core/media/SoundManager.h"
#include "core/windows/WindowRules.h"
#include "engine/runtime/Templates.h"

void UIManager::Awake() {
    instance = this;
    windowsContainer = Templates::Create("WindowsContainer", &GetObject());
}

bool UIManager::MenuOpen() {
    return instance && instance->menuOpen;
}

int UIManager::MenusOpen() {
    return instance ? instance->menusOpen : 0;
}

void UIManager::ForgetMenuCount() {
    if (instance) instance->menusOpen = 0;
}

Common::GameWindow UIManager::OpenWindow() {
    return instance ? instance->openWindow : Common::GameWindow::None;
}

void UIManager::QueueRewardMenu() {
    if (instance) instance->rewardMenuQueued = true;
}

bool UIManager::RewardMenuQueued() {
    return instance && instance->rewardMenuQueued;
}

bool UIManager::TakeRewardMenu() {
    return instance && std::exchange(instance->rewardMenuQueued, false);
}

bool UIManager::HasWindow(std::string_view name) {
    return Templates::Exists(std::string(name));
}

Ref<WindowScript> UIManager::Find(std::string_view name) {
    if (!instance) return {};
    for (auto entry = instance->windows.rbegin(); entry != instance->windows.rend(); ++entry)
        if (entry->window && entry->name == name) return entry->window;
    return {};
}

Ref<WindowScript> UIManager::Open(std::string_view name, Common::GameWindow fromWindow) {
    const WindowRule rule = RuleForWindow(name);
    if (!instance || !HasWindow(name) || (rule.once && Find(name))) return {};

    // The menu is counted first, because a window may look at the count or at OpenWindow while it wakes.
    if (rule.menu) {
        OpenMenu();
        // Stored after OpenMenu(), which sets openWindow back to None.
        instance->openWindow = fromWindow;
    }
    Ref<WindowScript> window;
    Guarded([&] { window = ShowWindow(name, rule.untracked); });
    if (!window) {
        // It failed, or closed itself at once. A count left standing would keep the base from ever taking a tap.
        if (rule.menu) UncountMenu();
        return {};
    }
    // Set only once the window stands. One that closes itself while it is being created is not yet
    // a menu, so Close() does not reach MenuClosed() and the count is taken back once, above.
    window->isMenu = rule.menu;
    if (rule.sound) SoundManager::PlayMenuSound();
    return window;
}

Ref<WindowScript> UIManager::ShowWindow(std::string_view name, bool tutorial) {
    if (!instance || !HasWindow(name)) return {};
    const auto window = Templates::Create<WindowScript>(std::string(name), instance->windowsContainer);
    if (!window || !instance) return {};

    // Closed windows leave entries with an empty Ref, which Find() skips; they are dropped at the
    // next creation.
    std::erase_if(instance->windows, [](const Entry& entry) { return !entry.window; });
    instance->windows.push_back({std::string(name), window, !tutorial});
    // A new window would otherwise cover the tutorial.
    if (const Ref<WindowScript> overlay = Find("TutorialOverlay")) overlay->SetDrawOrder(-1);
    return window;
}

Ref<WindowScript> UIManager::ShowWindow(std::string_view name, bool tutorial, int drawOrder) {
    const Ref<WindowScript> window = ShowWindow(name, tutorial);
    // Applied after the tutorial overlay was raised, so -1 puts this window even above that.
    if (window) window->SetDrawOrder(drawOrder);
    return window;
}

void UIManager::SplashWindow(float delay, std::string_view name) {
    // Goes past Open(), so no rule applies: no menu is counted and no sound played.
    if (const Ref<WindowScript> window = ShowWindow(name)) window->After(delay, [window] { window->Close(); });
}

void UIManager::OpenMenu() {
    if (!instance) return;
    instance->openWindow = Common::GameWindow::None;
    instance->menuOpen = true;
    ++instance->menusOpen;
}

void UIManager::UncountMenu() {
    if (!instance) return;
    // ForgetMenuCount() may have zeroed the count before a menu closes; 0 - 1 is then held at 0,
    // and menuOpen is cleared.
    instance->menusOpen = std::max(0, instance->menusOpen - 1);
    if (instance->menusOpen == 0) instance->menuOpen = false;
}

void UIManager::MenuClosed() {
    // A menu that closes at the sign-out, or before the first sign-in, counts for nobody.
    if (!Session::Current()) return;
    UncountMenu();
    QHEventManger::WindowClose();
    if (instance) instance->OnMenuClosed.Raise();
    // Asked after the listeners ran, since one may have opened another menu, which keeps the
    // shadow.
    if (const Ref<WindowScript> shadow = Find("ShadowOverlay"); shadow && !MenuOpen()) shadow->Destroy();
    if (const auto* services = Marrowbright::UI::Controller::UIController::Services()) services->AskForRatingIfDue();
}

void UIManager::CloseAllWindows() {
    CloseTracked(false);
}

void UIManager::CloseAllMenus() {
    CloseTracked(true);
}

void UIManager::CloseTracked(bool menusOnly) {
    if (!instance) return;
    // A snapshot, because closing one window can open another, which is to stay.
    for (const auto snapshot = instance->windows; const Entry& entry : snapshot)
        if (entry.tracked && entry.window && (entry.window->isMenu || !menusOnly)) entry.window->Close();

    // Closing may have taken the base with it.
    if (!instance) return;
    const auto isOpenMenu = [](const Entry& entry) { return entry.window && entry.window->isMenu; };
    // Counted afresh from the windows that still live, including menus opened by the closing,
    // because MenuClosed() leaves the count alone while nobody is signed in.
    instance->menusOpen = int(std::ranges::count_if(instance->windows, isOpenMenu));
    instance->menuOpen = instance->menusOpen > 0;
}
