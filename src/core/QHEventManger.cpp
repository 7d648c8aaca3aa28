#include "core/QHEventManger.h"

#include "engine/runtime/Log.h"

#include <utility>

namespace {

template <class... Args, class... Given>
void Raise(Event<Args...> GameEvents::* event, Given&&... args) {
    if (Session* session = Session::Current()) (session->events.*event).Raise(std::forward<Given>(args)...);
}

} // namespace

void QHEventManger::CollectResource(Common::Resource resource) {
    Log::Info("QHE: Collect Resource");
    Raise(&GameEvents::OnCollectResource, resource);
}

void QHEventManger::ClickBuilding(int id) {
    Raise(&GameEvents::OnClickBuilding, id);
}

void QHEventManger::EarnShards(int shards) {
    Raise(&GameEvents::OnEarnShards, shards);
}

void QHEventManger::UpgradeBuilding(int id, int lvl) {
    Log::Info("QHE: Upgrade Building: {}", id);
    Raise(&GameEvents::OnUpgradeBuilding, id, lvl);
}

void QHEventManger::BuildBuilding(int id) {
    Log::Info("QHE: Building Built: {}", id);
    Raise(&GameEvents::OnBuildBuilding, id);
}

void QHEventManger::ItemOptionShown(int id) {
    Raise(&GameEvents::OnItemOptionShown, id);
}

void QHEventManger::TrainTroop(int id) {
    Log::Info("QHE: Troop Trained: {}", id);
    Raise(&GameEvents::OnTrainTroop, id);
}

void QHEventManger::QueueTroop(int id) {
    Log::Info("QHE: Troop Queued: {}", id);
    Raise(&GameEvents::OnQueueTroop, id);
}

void QHEventManger::SelectPlaceTroop() {
    Log::Info("QHE: Troop Selected to Place");
    Raise(&GameEvents::OnSelectPlaceTroop);
}

void QHEventManger::OutOfTroopsToPlace() {
    Raise(&GameEvents::OnOutOfTroopsToPlace);
}

void QHEventManger::CorrectQuestion() {
    Log::Info("QHE: Question Correct");
    Raise(&GameEvents::OnCorrectQuestion);
}

void QHEventManger::AdvanceGameClcok() {
    Log::Info("QHE: Advance Clock");
    Raise(&GameEvents::OnAdvanceGameClock);
}

void QHEventManger::WindowClose() {
    Raise(&GameEvents::OnWindowClose);
}

void QHEventManger::CompleteAchievement(int id) {
    Log::Info("QHE: Achievement Complete: {}", id);
    Raise(&GameEvents::OnCompleteAchievement, id);
}

void QHEventManger::MenuOpened(Common::Menu menu) {
    Raise(&GameEvents::OnMenuOpen, menu);
}

void QHEventManger::TimeAdvanceFinished() {
    Raise(&GameEvents::OnTimeAdvanceFinished);
}

void QHEventManger::SignInExpired() {
    Raise(&GameEvents::OnSignInExpired);
}

void QHEventManger::ClickSelectAchievement(std::function<void()> next) {
    Session* session = Session::Current();
    if (!session) return;
    if (const auto previous = std::exchange(session->events.OnClickSelectAchievement, std::move(next))) previous();
}
