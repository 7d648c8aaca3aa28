#pragma once

#include "core/windows/WindowScript.h"
#include "records/AttackRecord.h"

#include <array>

/// One defence in the summary: who attacked, with how many shards, and what it did to ours.
class DefensePopupRow : public Element {
public:
    /// Remembers on this device that the defence has been shown.
    void SetAttackData(const AttackRecord& record);

private:
    Child<Label> shardChange{this, "ShardChange"};
    Child<Label> attackerShardAmount{this, "AttackerShards"};
    Child<Label> username{this, "Username"};
};

/// Sums up the newest defences that have not been shown yet: the loot lost, the shards won or lost and the shield.
class DefensePopupWindowScript : public WindowScript {
public:
    static inline Ref<DefensePopupWindowScript> instance;

    /// Whether the defence at this place of the list is new here: the server has it unseen and this device has not
    /// shown it.
    static bool ShouldShowIndex(const std::vector<AttackRecord>& list, size_t index);
    static Color GetTextColor(int number);
    void InitFromListOfAttacks(const std::vector<AttackRecord>& list);

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void CountRow(const AttackRecord& record);
    void DisplayInfoFromAttacks();

    std::array<Child<DefensePopupRow>, 3> rows{{{this, "Row1"}, {this, "Row2"}, {this, "Row3"}}};
    Child<Label> ridiChange{this, "RidiChange"};
    Child<Label> zodevChange{this, "ZodevChange"};
    Child<Label> shardAmount{this, "ShardAmount"};
    Child<Label> shardChange{this, "TotalShardChange"};
    Child<Label> shieldAddition{this, "ShieldAddition"};
    Child<Label> mainTitle{this, "MainTitle"};
    Child<Object> winVuzad{this, "WinVuzad"};
    Child<Object> loseVuzad{this, "LoseVuzad"};
    int iChange = 0;
    int mChange = 0;
    int sChange = 0;
};

/// Opens the summary when the newest defence has not been shown on this device.
void ShowDefensePopupWindow();
