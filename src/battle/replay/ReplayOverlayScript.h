#pragma once

#include "battle/cards/TroopList.h"
#include "battle/hud/AttackOverlayWindowScript.h"
#include "core/windows/WindowScript.h"
#include "records/AttackRecord.h"

/// Plays a stored attack again on the defender's base as it was: it shows both players, runs the clock and places
/// every recorded unit and spell at its step and place, and the battle does the rest.
class ReplayOverlayScript : public WindowScript {
public:
    static inline Ref<ReplayOverlayScript> instance;

    /// A record as it came from the server, made safe to play: placements of units that the catalogue lacks are
    /// dropped, and levels, places and times are brought into their ranges.
    static std::vector<TroopPlacement> CheckedPlacements(const AttackRecord& record);
    /// The replay's clock: the recorded time from the record's creation to the attack's end, countdown included.
    static int ClockSeconds(const AttackRecord& record);

    /// Loot in proportion to the damage so far, on both players' panels.
    void UpdateResources(float overallDamage);
    void ShowResult();
    void OnClickExit();
    void WatchAgain();

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    Routine PlaceTroops();
    void SetAttackerInfo();
    void SetDefenderInfo();

    Child<EnemyInfo> attackerInfo{this, "AttackerInfo"};
    Child<TroopList> troopList{this, "TroopsUsed"};
    Child<Object> resultsWindow{this, "ResultsWindow"};
    Child<Button> exitButton{this, "ExitButton"};
    Child<Button> watchAgainButton{this, "WatchAgainButton"};
    AttackRecord record;
};
