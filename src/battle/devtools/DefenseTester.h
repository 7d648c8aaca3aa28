#pragma once

#include "engine/runtime/Component.h"
#include "records/ItemData.h"
#include "sim/Battle.h"

class BaseItemScript;
class FightView;

/// Puts one defence and one figment on the base and, two seconds after the version document has answered (or failed
/// to), has the defence shoot at the figment wherever it stands. The two then fight on in a battle of their own,
/// which the scene draws, until one of them falls; dropping the tester takes both away again. The own base's saved
/// record never hears of them.
class DefenseTester : public Component {
public:
    DefenseTester();
    ~DefenseTester() override;

    /// The defence, by catalogue id and level; its place is found on the base when the test starts.
    ItemData defenseToSpawn;
    /// The figment, by troop id and level; it lands this many cells in front of the defence.
    ItemData target;
    static constexpr int TargetDistance = 14;
    static constexpr float SecondsBeforeTheShot = 2;

    /// Whether the two are on the base and fighting.
    bool IsFighting() const { return fight && !fight->IsOver(); }
    /// What the test is doing, for the panel.
    const std::string& Status() const { return status; }

    Ref<BaseItemScript> defenseItem;
    Ref<BaseItemScript> targetItem;

private:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void SetUp();

    std::unique_ptr<battle::Battle> fight;
    std::unique_ptr<FightView> view;
    int targetId = -1;
    std::string status;
};
