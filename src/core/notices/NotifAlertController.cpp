/*
 * Shows queued toasts one at a time. AddNotifToQueue() only appends to the session's queue; the
 * Play() routine takes toasts from its front, opens each for six seconds and leaves a second
 * between them. Start() also calls PlayQueue(), for toasts queued before the window existed. A tap
 * acts on `shown`, since the toast has left the queue by then.
 */
#include "core/notices/NotifAlertController.h"

#include "core/PlayReports.h"
#include "core/Session.h"
#include "core/windows/UIManager.h"
#include "core/windows/WindowRoles.h"

namespace {

constexpr float ShownSeconds = 6;
constexpr float GapSeconds = 1;

} // namespace

void NotifAlertController::AddNotifToQueue(std::string aTitle, std::string aDescript, Common::HelpActions action,
                                           std::shared_ptr<Reward> reward, bool isBonus) {
    if (auto* waiting = Session::CurrentPart<Waiting>())
        waiting->toasts.push_back({std::move(aTitle), std::move(aDescript), action, std::move(reward), isBonus});
}

void NotifAlertController::PlayQueue() {
    // Two routines at once would overwrite each other's toast, so a running one is left to reach
    // the new entries itself.
    if (instance && !instance->playing.IsRunning()) instance->playing = instance->StartRoutine(instance->Play());
}

void NotifAlertController::Start() {
    instance = this;
    toast->OnClick.Add(this, &NotifAlertController::OnClick);
    PlayQueue();
}

bool NotifAlertController::InTutorial() const {
    // Without services the tutorial counts as over, and toasts are not held back.
    return services && services->TutorialStep() > 0;
}

Routine NotifAlertController::Play() {
    // Looked up afresh at each use, because the session may end during a wait and take the queue
    // with it.
    const auto waiting = [] { return Session::CurrentPart<Waiting>(); };
    while (waiting() && !waiting()->toasts.empty()) {
        // The tutorial's guide points at the base, and a toast would lie over what it points at: they wait for its
        // end in the queue.
        co_await WaitWhile([this] { return InTutorial(); });
        // A sign-out in the meantime has dropped the queue.
        if (!waiting() || waiting()->toasts.empty()) break;
        NotifAlert next = std::move(waiting()->toasts.front());
        // Removed before it is shown, so a tap that stops the routine does not bring the same
        // toast back on the next PlayQueue().
        waiting()->toasts.pop_front();
        SetData(std::move(next));
        SetOpen(true);
        co_await WaitSeconds(ShownSeconds);
        SetOpen(false);
        co_await WaitSeconds(GapSeconds);
    }
}

void NotifAlertController::SetData(NotifAlert alert) {
    shown = std::move(alert);
    title->SetText(shown.title);
    description->SetText(shown.description);
    if (!shown.reward) return picture->ShowGift();
    if (const auto tile = picture->NewPicture()) tile->DrawReward(shown.reward, shown.isBonus);
}

void NotifAlertController::SetOpen(bool open) {
    toast->Set("isOpen", open);
}

void NotifAlertController::OnClick() {
    // Otherwise the routine would go on to the next toast over whatever the tap opens.
    playing.Stop();
    SetOpen(false);
    // Empty without a reward or services; the tap is still reported.
    const std::string rewardName = shown.reward && services ? services->RewardName(*shown.reward) : "";
    switch (shown.clickAction) {
    case Common::HelpActions::OpenLoginReward:
        UIManager::ShowPlayerMenu();
        // The challenge opens only if the menu is found and offers that view.
        if (const auto menu = UIManager::Find("PlayerMenu").As<LoginChallengeView>()) menu->ShowLoginChallenge();
        return PlayReports::Current().NoticeTapped("LoginReward", rewardName);
    case Common::HelpActions::OpenSeason:
        UIManager::ShowNewSeasonWindow(true);
        return PlayReports::Current().NoticeTapped("Season", rewardName);
    default: Log::Info("No action");
    }
}
