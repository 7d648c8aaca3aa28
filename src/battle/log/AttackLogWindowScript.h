#pragma once

#include "battle/cards/TroopList.h"
#include "core/widgets/MenuTabController.h"
#include "core/windows/WindowScript.h"
#include "records/AttackRecord.h"

#include <array>

/// One past attack or defence in the log: the opponent, the loot, the shards, the damage and its stars, the units
/// used, and the buttons for revenge and the replay.
class AttackLogItemCtrl : public Element {
public:
    /// The other child's name, as plain text.
    void SetUser(const std::string& name);
    void SetGoldStolen(int gold);
    void SetElixirStolen(int elixir);
    void SetOpponentShards(int shards);
    void SetShardsWon(int shards);
    void SetPercentDamage(int percent);
    /// The row is coloured as won when this child won: the attacker in an attack, the defender in a defence.
    void SetOutcome(bool attackerVictory, bool isAttack);
    /// Three stars at the most.
    void SetStars(int stars);
    void SetSeen(bool seen);
    void RemoveRevenge();
    void DisableRevenge();
    void DisableReplay();
    /// Who attacked: an avatar card among the units used wears this look.
    void SetAvatar(const AvatarData& avatar);
    void SetExpendedTroops(const std::vector<TroopData>& troops);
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
    AvatarData attackerAvatar;
};

/// The player's past defences and attacks, under two tabs. Closing it marks the defences seen.
class AttackLogWindowScript : public WindowScript {
public:
    static inline Ref<AttackLogWindowScript> instance;
    static constexpr auto WindowId = "AttackLogWindow";

    void OnClickDefenseButton();
    void OnClickAttackButton();
    void RenderDefenseLogItems();
    void RenderAttackLogItems();
    void DestroyLogItems();
    void Close() override;

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    /// Makes the rows with what defences and attacks show alike, or says that there are none.
    std::vector<Ref<AttackLogItemCtrl>> MakeRows(const std::vector<AttackRecord>& records, bool isDefense);

    Child<Object> logContainer{this, "LogContainer"};
    Child<Label> message{this, "Message"};
    Child<MenuTabController> defenseButton{this, "DefenseButton"};
    Child<MenuTabController> attackButton{this, "AttackButton"};
    bool sendSeen = false;
    bool showingDefenses = true;
};
