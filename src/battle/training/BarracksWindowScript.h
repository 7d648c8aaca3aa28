#pragma once

#include "battle/cards/TroopList.h"
#include "battle/training/FigmentsUpgrade.h"
#include "battle/training/TrainingQueueTroopItemCtrl.h"
#include "core/widgets/ProgressPanelScript.h"
#include "core/windows/WindowScript.h"
#include "hud/WindowRoles.h"

/// The Hatch (BarracksWindow.qml): three tabs, Grow, Army and Figments. Grow hatches figments: each card pays for one
/// and queues it, and the strip above shows the queue, whose rows can be taken back. Army shows the figments that
/// have hatched, and Figments makes them stronger with the lab's rules. The queue itself is TrainingScript's.
class BarracksWindowScript : public WindowScript, public ArmyView {
public:
    static inline Ref<BarracksWindowScript> instance;

    void Init();
    void UpdateResourcePanel();
    void ShowTroopContainer();
    void ShowArmyContainer() override;
    void ShowFigmentsContainer();
    void Close() override;

    /// Pays for one unit and queues it.
    void AddToTrainingQueue(int troopId, int cost, const std::string& skin);
    void RemoveFromTrainingQueue(int index);
    /// With a troop id, after one unit of it was queued; with -1, anew from the queue.
    void RenderTrainingQueue(int troopId, const std::string& skin = "default");
    void CreateAndAddToQueue(int id, const std::string& skin, int quantity, int minutes, int minutesPerUnit, int index);
    void ClearTrainingQueueTroopItems();
    bool IsInQueue(int troopId) const;
    void HighlightTrainTroop(int troopId);
    void SetCorrectSkins();
    void SetSkinsInASecond();
    void UseSkin(const std::string& skinId);
    void ClickQuestion();

    const std::vector<Ref<TrainingQueueTroopItemCtrl>>& QueueItems() const { return queueItems; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    enum class Tab { Grow, Army, Figments };

    void ShowTab(Tab tab);
    void ShowQueueCounts();
    Routine HighlightQueueThenClose();

    std::vector<Ref<TrainingQueueTroopItemCtrl>> queueItems;
    /// While a card queues a unit, the rows follow it one by one rather than anew.
    bool adding = false;
    RoutineHandle skinsLater;

    Child<ScrollView> TrainingQueuePanel{this, "TrainingQueuePanel"};
    Child<ProgressPanelScript> GoldInfo{this, "GoldInfo"};
    Child<ProgressPanelScript> ElixirInfo{this, "ElixirInfo"};
    Child<Object> TroopContainer{this, "TroopContainer"};
    Child<Object> ArmyContainer{this, "ArmyContainer"};
    Child<Object> FigmentsContainer{this, "FigmentsContainer"};
    Child<Label> TroopInfo{this, "TroopInfo"};
    Child<Label> TrainTroopsInfo{this, "TrainTroopsInfo"};
    Child<Object> UnderConstruction{this, "UnderConstruction"};
    Child<Object> TrainingTroopsContainer{this, "TrainingTroopsContainer"};
    Child<Button> ClockButton{this, "ClockButton"};
    Child<Object> ClockButtonArrow{this, "ClockButtonArrow"};
    Child<TroopList> armyTroopList{this, "ArmyList"};
    Child<Object> emptyArmy{this, "EmptyArmy"};
    Child<FigmentsInfoPanel> armySummary{this, "ArmySummary"};
    Child<TroopList> trainTroopList{this, "TrainList"};
    Child<FigmentsListLoader> figments{this, "FigmentsList"};
    Child<FigmentsUpgradePanel> upgradePanel{this, "UpgradePanel"};
    Child<Button> GrowButton{this, "GrowButton"};
    Child<Button> ArmyButton{this, "ArmyButton"};
    Child<Button> FigmentsButton{this, "FigmentsButton"};
    Child<Button> CloseButton{this, "Close"};
    Child<Object> ResourceContainer{this, "ResourceContainer"};
};
