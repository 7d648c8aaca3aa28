/*
 * Pages through the news that BootServices supplies and sends the reader on to the window a page
 * announces. Turn moves currentNotif and redraws, or closes the window once the index passes the
 * last page. Drawing a page stores its action and its season flag, which OnClick and Close read
 * later, so closing a season page leads on to the season window or to an alert that it is over.
 */
#include "core/notices/NotificationPromptController.h"

#include "core/Constants.h"
#include "core/PlayReports.h"
#include "core/windows/UIManager.h"
#include "core/windows/WindowRoles.h"

using Common::NotificationActions;

namespace {

void Follow(NotificationActions action) {
    switch (action) {
    case NotificationActions::OpenAttack: return UIManager::ShowMatchmakingWindow();
    case NotificationActions::OpenAvatarHub: return UIManager::ShowAvatarItemsWindow();
    case NotificationActions::OpenFriendsList: return UIManager::ShowPlayerMenu();
    case NotificationActions::OpenShop:
    case NotificationActions::OpenAvatarShop:
    case NotificationActions::OpenRewardBoxes:
    case NotificationActions::OpenDecorations:
    case NotificationActions::OpenSkinShop: return UIManager::ShowShopWindow(Constants::screen_notification);
    default: return;
    }
}

void LeadToSeason(const BootServices* services, const FeatureAnswers* answers) {
    // A null services skips the tutorial check, whereas a null answers counts as no running season
    // and brings up the alert.
    if (services && services->TutorialStep() > 0) return;
    const SeasonCalendar* calendar = answers ? answers->seasons.Get() : nullptr;
    if (!calendar || !calendar->IsSeasonRunning())
        return UIManager::ShowAlert("The current season is over, check back later!", 5);
    PlayReports::Current().ScreenVisited(Constants::screen_season, Constants::screen_season);
    UIManager::ShowNewSeasonWindow(false);
}

} // namespace

std::span<const CatalogueNotification> NotificationPromptController::Pages() const {
    if (!services) return {};
    return services->NewsPages();
}

void NotificationPromptController::Awake() {
    instance = this;
    button->OnClick.Add(this, &NotificationPromptController::OnClick);
    nextButton->OnClick.Add(this, [this] { Turn(1); });
    prevButton->OnClick.Add(this, [this] { Turn(-1); });
}

void NotificationPromptController::ShowNotification(const CatalogueNotification& notif) {
    // A season page stores Close as its action whatever its record says, so its button takes the
    // path through Close(), where the season is opened.
    ShowNotification(notif.title, notif.btnString, notif.isSeason ? NotificationActions::Close : notif.action,
                     notif.desc);
    isSeason = notif.isSeason;
    if (!notif.thumb.empty() || !notif.SkeletonData.empty() || notif.DisplayAvatar) {
        if (const auto thumb = picture->NewPicture()) thumb->DrawNotification(notif);
    }
    // A season page has no arrows. Of three ordinary pages, index 0 shows only the next arrow, 1
    // shows both and 2 only the previous one.
    nextButton->SetActive(!isSeason && currentNotif + 1 < std::ssize(Pages()));
    prevButton->SetActive(!isSeason && currentNotif > 0);
}

void NotificationPromptController::ShowNotification(const std::string& title, const std::string& btnText,
                                                    NotificationActions newAction, const std::string& desc) {
    titleLabel->SetText(title);
    description->SetText(desc);
    button->SetText(btnText);
    button->SetActive(!btnText.empty());
    action = newAction;
    picture->ShowGift();
    if (title != "Avatars are here!") return;
    if (const auto thumb = picture->NewPicture()) thumb->DrawAvatar();
}

void NotificationPromptController::OnClick() {
    // Copied first, because Turn(1) may draw the next page and overwrite action with that page's
    // own.
    const NotificationActions chosen = action;
    if (chosen == NotificationActions::Close) return Close();
    Turn(1);
    Follow(chosen);
}

void NotificationPromptController::Turn(int pages) {
    currentNotif = std::max(0, currentNotif + pages);
    // With no pages the size is 0, so turning in either direction closes the window.
    if (currentNotif < std::ssize(Pages()))
        ShowNotification(Pages()[currentNotif]);
    else
        Close();
}

void NotificationPromptController::Close() {
    // The flag is cleared as it is read, so a second Close() does not lead to the season again.
    if (std::exchange(isSeason, false)) LeadToSeason(services, answers);
    WindowScript::Close();
}
