#pragma once

#include "battle/cards/TroopList.h"
#include "core/widgets/MenuTabController.h"
#include "core/windows/WindowScript.h"
#include "state/records/AttackRecord.h"

#include <array>

/// One past attack or defence in the log: the opponent, the loot, the shards, the damage and its stars, the units
/// used, and the buttons for revenge and the replay.
class AttackLogItemCtrl : public Element {
public:
    void SetData(const AttackRecord& record, bool isDefense);
    void SetStars(int stars);
    void ClickRevenge();
    void ClickReplay();

    std::string attackId;

private:
    void Awake() override;

    Child<Label> username{this, "Username"};
    Child<Label> goldStolen{this, "GoldStolen"};
    Child<Label> elixirStolen{this, "ElixirStolen"};
    Child<Label> opponentShards{this, "OpponentShards"};
    Child<Label> shardsWon{this, "ShardsWon"};
    Child<Label> percentDamage{this, "PercentDamage"};
    Child<Label> outcome{this, "Outcome"};
    std::array<Child<Image>, 3> stars{{{this, "Star1"}, {this, "Star2"}, {this, "Star3"}}};
    Child<Button> revengeButton{this, "RevengeButton"};
    Child<Object> alert{this, "Alert"};
    Child<Button> replayButton{this, "ReplayButton"};
    Child<TroopList> troopsExpendedList{this, "TroopsExpended"};
    std::string opponent;
};

/// The player's past defences and attacks, under two tabs. Closing it marks the defences seen.
class AttackLogWindowScript : public WindowScript {
public:
    static inline Ref<AttackLogWindowScript> instance;
    static constexpr auto WindowId = "AttackLogWindow";

    void OnClickDefenseButton();
    void OnClickAttackButton();
    void Close() override;

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Render(const std::vector<AttackRecord>& records, bool isDefense);

    Child<Object> logContainer{this, "LogContainer"};
    Child<Label> message{this, "Message"};
    Child<MenuTabController> defenseButton{this, "DefenseButton"};
    Child<MenuTabController> attackButton{this, "AttackButton"};
    bool sendSeen = false;
    bool showingDefenses = true;
};
