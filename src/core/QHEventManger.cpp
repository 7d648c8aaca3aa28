/*
 * Turns calls about what the player did into events of the signed-in Session. A call first writes
 * its log line, if it has one, and then hands its arguments to RaiseEvent(), which finds the
 * session at that moment. ClickSelectAchievement() works differently: it swaps a stored action and
 * raises no event.
 */
#include "core/QHEventManger.h"

#include "engine/runtime/Log.h"

#include <utility>

namespace {

// `event` points to a member of GameEvents, so one function serves events of any signature. The
// session is looked up anew at each raise, and without one the arguments are simply dropped.
template <class... Args, class... Given>
void RaiseEvent(Event<Args...> GameEvents::* event, Given&&... args) {
    if (Session* session = Session::Current()) (session->events.*event).Raise(std::forward<Given>(args)...);
}

} // namespace

void QHEventManger::CollectResource(Common::Resource resource) {
    Log::Info("QHE: Collect Resource");
    RaiseEvent(&GameEvents::OnCollectResource, resource);
}

void QHEventManger::ClickBuilding(int id) {
    RaiseEvent(&GameEvents::OnClickBuilding, id);
}

void QHEventManger::EarnShards(int shards) {
    RaiseEvent(&GameEvents::OnEarnShards, shards);
}

void QHEventManger::UpgradeBuilding(int id, int lvl) {
    Log::Info("QHE: Upgrade Building: {}", id);
    RaiseEvent(&GameEvents::OnUpgradeBuilding, id, lvl);
}

void QHEventManger::BuildBuilding(int id) {
    Log::Info("QHE: Building Built: {}", id);
    RaiseEvent(&GameEvents::OnBuildBuilding, id);
}

void QHEventManger::ItemOptionShown(int id) {
    RaiseEvent(&GameEvents::OnItemOptionShown, id);
}

void QHEventManger::TrainTroop(int id) {
    Log::Info("QHE: Troop Trained: {}", id);
    RaiseEvent(&GameEvents::OnTrainTroop, id);
}

void QHEventManger::QueueTroop(int id) {
    Log::Info("QHE: Troop Queued: {}", id);
    RaiseEvent(&GameEvents::OnQueueTroop, id);
}

void QHEventManger::SelectPlaceTroop() {
    Log::Info("QHE: Troop Selected to Place");
    RaiseEvent(&GameEvents::OnSelectPlaceTroop);
}

void QHEventManger::OutOfTroopsToPlace() {
    RaiseEvent(&GameEvents::OnOutOfTroopsToPlace);
}

void QHEventManger::CorrectQuestion() {
    Log::Info("QHE: Question Correct");
    RaiseEvent(&GameEvents::OnCorrectQuestion);
}

void QHEventManger::AdvanceGameClcok() {
    Log::Info("QHE: Advance Clock");
    RaiseEvent(&GameEvents::OnAdvanceGameClock);
}

void QHEventManger::WindowClose() {
    RaiseEvent(&GameEvents::OnWindowClose);
}

void QHEventManger::CompleteAchievement(int id) {
    Log::Info("QHE: Achievement Complete: {}", id);
    RaiseEvent(&GameEvents::OnCompleteAchievement, id);
}

void QHEventManger::MenuOpened(Common::Menu menu) {
    RaiseEvent(&GameEvents::OnMenuOpen, menu);
}

void QHEventManger::TimeAdvanceFinished() {
    RaiseEvent(&GameEvents::OnTimeAdvanceFinished);
}

void QHEventManger::SignInExpired() {
    RaiseEvent(&GameEvents::OnSignInExpired);
}

void QHEventManger::ClickSelectAchievement(std::function<void()> next) {
    Session* session = Session::Current();
    // Without a session `next` is dropped and will not run.
    if (!session) return;
    // `next` is in place before the old action runs, so an action that calls back into this
    // function does not meet itself again. If card A is selected and then B, A's action runs and
    // B's is kept. The first call finds an empty function and runs nothing; an empty `next` runs
    // the old action and leaves none.
    if (const auto previous = std::exchange(session->events.OnClickSelectAchievement, std::move(next))) previous();
}
