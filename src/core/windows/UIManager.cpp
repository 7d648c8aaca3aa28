#include "core/windows/UIManager.h"

#include "core/QHEventManger.h"
#include "core/Session.h"
#include "core/boot/UIController.h"
#include "core/media/SoundManager.h"
#include "core/windows/WindowRules.h"
#include "engine/runtime/Templates.h"

void UIManager::Awake() {
    instance = this;
    // Menus that went down with the last player's base were never counted out.
    menuOpen = rewardMenuQueued = false;
    menusOpen = 0;
    windowsContainer = Templates::Create("WindowsContainer", &GetObject());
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
        OpenWindow = fromWindow;
    }
    Ref<WindowScript> window;
    Guarded([&] { window = ShowWindow(name, rule.untracked); });
    if (!window) {
        // It failed, or closed itself at once. A count left standing would keep the base from ever taking a tap.
        if (rule.menu) UncountMenu();
        return {};
    }
    window->isMenu = rule.menu;
    if (rule.sound) SoundManager::PlayMenuSound();
    return window;
}

Ref<WindowScript> UIManager::ShowWindow(std::string_view name, bool tutorial) {
    if (!instance || !HasWindow(name)) return {};
    const auto window = Templates::Create<WindowScript>(std::string(name), instance->windowsContainer);
    if (!window || !instance) return {};

    std::erase_if(instance->windows, [](const Entry& entry) { return !entry.window; });
    instance->windows.push_back({std::string(name), window, !tutorial});
    if (const Ref<WindowScript> overlay = Find("TutorialOverlay")) overlay->SetDrawOrder(-1);
    return window;
}

Ref<WindowScript> UIManager::ShowWindow(std::string_view name, bool tutorial, int drawOrder) {
    const Ref<WindowScript> window = ShowWindow(name, tutorial);
    if (window) window->SetDrawOrder(drawOrder);
    return window;
}

void UIManager::SplashWindow(float delay, std::string_view name) {
    if (const Ref<WindowScript> window = ShowWindow(name)) window->After(delay, [window] { window->Close(); });
}

void UIManager::OpenMenu() {
    OpenWindow = Common::GameWindow::None;
    menuOpen = true;
    ++menusOpen;
}

void UIManager::UncountMenu() {
    menusOpen = std::max(0, menusOpen - 1);
    if (menusOpen == 0) menuOpen = false;
}

void UIManager::MenuClosed() {
    // A menu that closes at the sign-out, or before the first sign-in, counts for nobody.
    if (!Session::Current()) return;
    UncountMenu();
    QHEventManger::WindowClose();
    OnMenuClosed.Raise();
    if (const Ref<WindowScript> shadow = Find("ShadowOverlay"); shadow && !menuOpen) shadow->Destroy();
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

    const auto isOpenMenu = [](const Entry& entry) { return entry.window && entry.window->isMenu; };
    menusOpen = instance ? int(std::ranges::count_if(instance->windows, isOpenMenu)) : 0;
    menuOpen = menusOpen > 0;
}
