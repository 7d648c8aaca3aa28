#include "core/QHEventManger.h"

#include "api/Player.h"
#include "engine/runtime/Log.h"

#include <utility>

void QHEventManger::CollectResource(Common::Resource resource) {
    Log::Info("QHE: Collect Resource");
    OnCollectResource.Raise(resource);
}

void QHEventManger::ClickBuilding(int id) {
    OnClickBuilding.Raise(id);
}

void QHEventManger::EarnShards() {
    if (Player::playerResponse) OnEarnShards.Raise(Player::playerResponse->numOfShards);
}

void QHEventManger::UpgradeBuilding(int id, int lvl) {
    Log::Info("QHE: Upgrade Building: {}", id);
    OnUpgradeBuilding.Raise(id, lvl);
}

void QHEventManger::BuildBuilding(int id) {
    Log::Info("QHE: Building Built: {}", id);
    OnBuildBuilding.Raise(id);
}

void QHEventManger::ItemOptionShown(int id) {
    OnItemOptionShown.Raise(id);
}

void QHEventManger::TrainTroop(int id) {
    Log::Info("QHE: Troop Trained: {}", id);
    OnTrainTroop.Raise(id);
}

void QHEventManger::QueueTroop(int id) {
    Log::Info("QHE: Troop Queued: {}", id);
    OnQueueTroop.Raise(id);
}

void QHEventManger::SelectPlaceTroop() {
    Log::Info("QHE: Troop Selected to Place");
    OnSelectPlaceTroop.Raise();
}

void QHEventManger::OutOfTroopsToPlace() {
    OnOutOfTroopsToPlace.Raise();
}

void QHEventManger::CorrectQuestion() {
    Log::Info("QHE: Question Correct");
    OnCorrectQuestion.Raise();
}

void QHEventManger::AdvanceGameClcok() {
    Log::Info("QHE: Advance Clock");
    OnAdvanceGameClock.Raise();
}

void QHEventManger::WindowClose() {
    OnWindowClose.Raise();
}

void QHEventManger::CompleteAchievement(int id) {
    Log::Info("QHE: Achievement Complete: {}", id);
    OnCompleteAchievement.Raise(id);
}

void QHEventManger::MenuOpened(Common::Menu menu) {
    OnMenuOpen.Raise(menu);
}

void QHEventManger::TimeAdvanceFinished() {
    OnTimeAdvanceFinished.Raise();
}

void QHEventManger::ClickSelectAchievement(std::function<void()> next) {
    if (const auto previous = std::exchange(OnClickSelectAchievement, std::move(next))) previous();
}

void QHEventManger::Reset() {
    const auto clear = [](auto&... events) { (events.Clear(), ...); };
    clear(OnCollectResource, OnClickBuilding, OnEarnShards, OnUpgradeBuilding, OnBuildBuilding, OnItemOptionShown,
          OnTrainTroop, OnQueueTroop, OnSelectPlaceTroop, OnOutOfTroopsToPlace, OnCorrectQuestion, OnAdvanceGameClock,
          OnWindowClose, OnCompleteAchievement, OnMenuOpen, OnTimeAdvanceFinished);
    OnClickSelectAchievement = nullptr;
}
