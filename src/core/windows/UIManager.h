#pragma once

#include "core/boot/BootServices.h"
#include "core/windows/WindowRoles.h"
#include "core/windows/WindowScript.h"
#include "engine/runtime/Event.h"
#include "records/CatalogueNotification.h"
#include "records/Common.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class IdleWindowScript;

/// The window manager of "MainScene". It creates windows from templates by name, remembers them so that they can be
/// closed together, and counts the open menus, during which the base ignores taps. Everything is static and harmless
/// while no base is loaded. The scene adds this component before any that opens a window when it wakes.
///
/// To add a window, register its template under its name in WindowRules.cpp. That table says whether it is a menu,
/// plays the menu sound, and may be open only once; Open() applies it and sets the window's `isMenu`, so a window never
/// calls OpenMenu() or sets the flag itself. A name that is not in the table opens as a plain window.
///
/// The manager includes no feature's window. An opener that hands data to one is a function beside that window:
///
///     void ShowNewItemWindow(RewardPtr reward) {
///         if (auto window = UIManager::Open<NewItemWindowScript>("NewItemWindow")) window->SetData(reward);
///     }
///
/// Where the foundation itself must tell a window something, the window implements an interface of WindowRoles.h.
///
/// Opening a template that nobody has registered does nothing at all: no menu is counted, no sound played, no visit
/// reported. Ask HasWindow() to hide the button that would lead to it.
class UIManager : public Component {
public:
    /// Set for as long as the base is loaded.
    static inline Ref<UIManager> instance;

    UIManager() = default;
    /// With what the rankings' openers ask of the tutorial; without, nobody is in it.
    explicit UIManager(const BootServices& services) : services(&services) {}
    /// And with what the features answer for the openers, which it reads as it opens.
    UIManager(const BootServices& services, const FeatureAnswers& answers) : services(&services), answers(&answers) {}

    /// Raised as each menu closes, after the count has dropped. The base runs what waited for that.
    Event<> OnMenuClosed;

    /// Whether a menu is open, and how many; none while no base is loaded.
    static bool MenuOpen();
    static int MenusOpen();
    /// Forgets the menus that went down with the scene's items, leaving MenuOpen() as it was.
    static void ForgetMenuCount();
    /// Which skin chooser is open. Every menu that opens sets it back to None.
    static Common::GameWindow OpenWindow();
    /// A won battle queues its chests, which open once the own base has loaded.
    static void QueueRewardMenu();
    static bool RewardMenuQueued();
    /// Whether the chests were queued, and no longer.
    static bool TakeRewardMenu();

    static bool HasWindow(std::string_view name);
    /// The newest open window of a template.
    static Ref<WindowScript> Find(std::string_view name);

    /// Opens a window by the rules of its template. Empty when nothing was opened.
    static Ref<WindowScript> Open(std::string_view name, Common::GameWindow fromWindow = Common::GameWindow::None);
    template <class T>
    static Ref<T> Open(std::string_view name) {
        return Open(name).template As<T>();
    }

    /// Creates a window and no more. With `tutorial` it is left alone by CloseAllWindows() and CloseAllMenus().
    static Ref<WindowScript> ShowWindow(std::string_view name, bool tutorial = false);
    static Ref<WindowScript> ShowWindow(std::string_view name, bool tutorial, int drawOrder);
    /// Shows a window for `delay` seconds.
    static void SplashWindow(float delay, std::string_view name);

    static void OpenMenu();
    /// What closing a menu sets off; WindowScript::Close() calls it.
    static void MenuClosed();
    static void CloseAllWindows();
    static void CloseAllMenus();

    /// Away from the base, the boot scene's alert shows the text.
    static void ShowAlert(const std::string& alertText, float secs);
    static void ShowConfirm(const std::string& confirmText, std::function<void()> yesCallback,
                            std::function<void()> noCallback = {});
    static void ShowInputConfirm(const std::string& confirmText, std::function<void(const std::string&)> yesCallback,
                                 std::function<void()> noCallback = {});
    static Ref<IdleWindowScript> ShowIdleWindow();
    static void ShowNotificationPrompt(const std::string& title, const std::string& btnText,
                                       Common::NotificationActions action, const std::string& desc);
    static void ShowNotificationPrompt(const CatalogueNotification& notif);
    /// Without an action the clouds cover the screen at once; with one they roll in and then run it.
    static void ShowSceneEnteringWindow(std::function<void()> afterEntered = {});
    static void HideSceneEnteringWindow();
    static void ShowBuildersBusyWindow();
    /// Only in a build that has a store page.
    static void ShowRateRequest();

    static void ShowGameOverlayWindow();
    static void ShowAttackOverlayWindow();
    static void ShowResourceOverlay(bool active);
    static void HideItemOptions();
    static void ShowShopWindow(const std::string& fromScreen);
    static void ShowLeaderboardWindow();
    static void ShowShardRankings();
    static void ShowAttackLogWindow();
    static void ShowTimeBoostWindow();
    static void ShowHeroWindow();
    static void ShowChooseSkinWindow(Common::GameWindow fromWindow);
    static void ShowTrainTroopsWindow(bool closeAllMenus);
    static void ShowNewSeasonWindow(bool showRecentReward);
    static Ref<WindowScript> ShowUsernameChangedWindow();

    static void ShowAccountWindow() { Open("AccountWindow"); }
    static void ShowAchievementWindow() { Open("AchievementWindow"); }
    static void ShowAvatarItemsWindow() { Open("AvatarItemsWindow"); }
    static void ShowBattleIntroWindow() { Open("BattleIntroWindow"); }
    static void ShowClanWindow() { Open("ClanWindow"); }
    static void ShowGeneralPopupWindow() { Open("SeasonPopupWindow"); }
    static void ShowGiveawayWindow() { Open("GiveawayPopupWindow"); }
    static void ShowHelpMenu() { Open("HelpMenu"); }
    static void ShowHeroUnlocked() { Open("HeroUnlockedAnim"); }
    static void ShowInfoWindow() { Open("InfoWindow"); }
    static void ShowInternetWindow() { Open("InternetWindow"); }
    static void ShowItemOptions() { Open("ItemOptionsWindow"); }
    static void ShowLeaderboardPopup() { Open("LeaderboardPopup"); }
    static void ShowLoadingQuestionWindow() { Open("LoadingWindow"); }
    static void ShowMatchmakingWindow() { Open("MatchmakingWindow"); }
    static void ShowNotifAlert() { Open("NotifAlertWindow"); }
    static void ShowOverlay() { Open("ShadowOverlay"); }
    static Ref<WindowScript> ShowPetSelectionScreen() { return Open("PetSelectionWindow"); }
    static void ShowPetsWindow() { Open("PetsWindowPrefab"); }
    static void ShowPlayerMenu() { Open("PlayerMenu"); }
    static void ShowReplayOverlayWindow() { Open("ReplayOverlayWindow"); }
    static void ShowResearchWindow() { Open("ResearchWindow"); }
    static void ShowRewardWindow() { Open("RewardWindow"); }
    static void ShowRewardsMenuWindow() { Open("RewardsMenuWindow"); }
    static void ShowSelectGradeWidnow() { Open("SelectGradeWindow"); }
    static void ShowShowcaseWindow() { Open("ShowcaseWindow"); }
    static void ShowSummerRewardWindow() { Open("SummerRewardWindow"); }
    static void ShowTeacherRewardWindow() { Open("TeacherRewardWindow"); }
    static void ShowTimeMovement() { Open("TimeMovement"); }
    static void ShowTutorial() { Open("TutorialOverlay"); }
    static void ShowVideoWindow() { Open("VideoWindow"); }

private:
    struct Entry {
        std::string name;
        Ref<WindowScript> window;
        bool tracked = true;
    };

    void Awake() override;
    static void CloseTracked(bool menusOnly);
    static void ShowRankings(std::string_view window, const std::string& screenName);
    static void UncountMenu();

    const BootServices* services = nullptr;
    const FeatureAnswers* answers = nullptr;
    Ref<Object> windowsContainer;
    std::vector<Entry> windows;
    bool menuOpen = false;
    int menusOpen = 0;
    Common::GameWindow openWindow = Common::GameWindow::None;
    bool rewardMenuQueued = false;
};
