#pragma once

#include "engine/runtime/Event.h"
#include "records/Common.h"

#include <functional>

/// The hub of game events, through which achievements, guidance and the tutorial hear what the player does. Listen
/// with `QHEventManger::OnBuildBuilding.Add(this, ...)`; raise through the function of the same name. Logout drops
/// every listener.
class QHEventManger {
public:
    static inline Event<Common::Resource> OnCollectResource;
    static inline Event<int> OnClickBuilding;
    /// With the player's total.
    static inline Event<int> OnEarnShards;
    /// With the item's id and its new level.
    static inline Event<int, int> OnUpgradeBuilding;
    static inline Event<int> OnBuildBuilding;
    static inline Event<int> OnItemOptionShown;
    static inline Event<int> OnTrainTroop;
    static inline Event<int> OnQueueTroop;
    static inline Event<> OnSelectPlaceTroop;
    static inline Event<> OnOutOfTroopsToPlace;
    static inline Event<> OnCorrectQuestion;
    static inline Event<> OnAdvanceGameClock;
    static inline Event<> OnWindowClose;
    static inline Event<int> OnCompleteAchievement;
    static inline Event<Common::Menu> OnMenuOpen;
    static inline Event<> OnTimeAdvanceFinished;

    static void CollectResource(Common::Resource resource);
    static void ClickBuilding(int id);
    static void EarnShards();
    static void UpgradeBuilding(int id, int lvl);
    static void BuildBuilding(int id);
    /// `id` is the catalogue id of the selected item.
    static void ItemOptionShown(int id);
    static void TrainTroop(int id);
    static void QueueTroop(int id);
    static void SelectPlaceTroop();
    static void OutOfTroopsToPlace();
    static void CorrectQuestion();
    static void AdvanceGameClcok();
    static void WindowClose();
    static void CompleteAchievement(int id);
    static void MenuOpened(Common::Menu menu);
    static void TimeAdvanceFinished();

    /// Runs the action that the previous call left and keeps `next` in its place. Each achievement card leaves its own
    /// "deselect", so at most one is selected.
    static void ClickSelectAchievement(std::function<void()> next);

    static void Reset();

private:
    static inline std::function<void()> OnClickSelectAchievement;
};
