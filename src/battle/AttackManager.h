#pragma once

#include "engine/math/Vector.h"
#include "engine/runtime/Component.h"
#include "records/AttackRecord.h"
#include "records/TroopCollection.h"
#include "scene/BaseBattle.h"
#include "sim/Battle.h"

#include <map>

class BaseItemScript;
class FightView;
struct SceneData;
struct TroopData;

/// The controller of a battle. It turns the enemy base that the scene has just built into an attack record, counts the
/// deployments that the battle's HUD lets through, starts the attack once, ends it once, and hands a copy of the record
/// on: to the campaign for one of its levels, to the saved base's outgoing attacks for any other. A replay counts its
/// tallies on a record of its own, so that nothing of a record that was handed over changes.
///
/// It owns the battle itself, made with the record and stepped once a frame, and shows on the scene what the battle
/// did: where each unit walks, what it strikes, what falls.
class AttackManager : public Component, public BaseBattle {
public:
    using AttackData = AttackRecord;

    static inline Ref<AttackManager> instance;
    /// The manager's own, so that their listeners end with the scene that it belongs to.
    Event<> OnChallengeStarted;
    Event<> OnChallengeEnded;

    AttackManager();
    ~AttackManager() override;

    /// The gold that one match costs at the player's Vizidu Vuzi level.
    static int GetMatchCost();
    /// The match cost times the signed-in game's multiplier (see MatchmakingState).
    static int GetSkipCost();

    /// A new record for the enemy base that the scene has just built. Also drops the record of a skipped base.
    void InitAttack(const SceneData& sceneData);
    /// A fresh record for a replay's tallies, and the recorded battle, whose placements come at their recorded steps.
    void InitReplay(const AttackRecord& recorded, const std::vector<TroopPlacement>& placements);
    /// As InitAttack, and counts the hit points of the base that the scene has built.
    void BeginAttack(const SceneData& enemy) override;
    /// As InitReplay, with the placements of the record that hold, and counts the hit points of the base.
    void BeginReplay(const AttackRecord& recorded) override;
    void SetAttackOverlay();
    void SetHitPoints(float hitpoints);
    void SetResourceHitPoints(float goldHP, float elixirHP);
    void SetAvatarData(const AvatarData& defender, const AvatarData& attacker);
    void AddTroopsAvailable(int troopsToAdd);
    void SetDefenderUsername(const std::string& username) { attackData.defenderUsername = username; }

    /// Takes one unit of the chosen card from the HUD. True when the caller is to spawn it.
    bool PlaceTroop(const TroopData& troop, Vector3 position) override;
    /// Counts one deployment; the first one outside the tutorial starts the attack.
    void TroopPlaced(const std::string& troopKey, Vector3 position, int lvl, bool isHero, bool isSpell);
    /// Sends a deployed unit against its nearest target, and counts it when it falls.
    void SendIntoBattle(Ref<BaseItemScript> unit) override;

    /// Once per record: a second start, as from a deployment after the countdown ran out, is ignored.
    void StartAttack();
    /// Once per record, and only in an attack.
    void EndAttack(bool hasSurrender, bool sendAnalytics);
    void ClickHomeButton();
    /// The program is ending in the middle of an attack: it is scored as a surrender, so that its record and what it
    /// took go out with the last save. Before the start nothing has been spent, and nothing is sent.
    void EndOnQuit();
    void OnTroopKilled(const BaseItemScript& unit);
    void OnEnemyItemDestroy(const BaseItemScript& item);

    /// The shards that the stars win or lose, on both sides.
    void GetShards();
    int CalculateXP();
    /// The experience of three stars over the whole base.
    int GetXPCalcPossible() const;

    float GetSecondsSinceStart() const;
    bool IsOver() const { return attackOver; }
    bool IsStarted() const { return attackStarted; }
    /// The record as it stands, for windows that show it.
    const AttackData& Record() const { return attackData; }
    /// The battle being fought or replayed; null at home.
    const battle::Battle* Fight() const { return fight.get(); }
    const FightView* View() const { return view.get(); }
    /// Drops the battle and what shows it, as the scene is cleared.
    void ClearBattle() override;

private:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    /// What the scene shows besides the battle: sounds, and in a replay the cards used.
    void Show(const battle::Event& event);
    void CountScore();
    /// Puts the score on the HUD as it changes: the damage and its stars, the loot left or, in a replay, taken.
    void ShowScore();
    /// A battle made when its record is, whose steps its seconds count.
    void StartBattle(battle::Setup setup, int endTick);
    /// The totals that the damage is counted against, from the base on screen.
    void CountTotals();

    /// Damage and destruction that arrive after the end change nothing.
    bool Counting() const;
    void SendAttack();
    void UpdateUsedPets();
    void SendHeroDamages();

    AttackData attackData;
    bool attackOver = false;
    bool attackStarted = false;
    /// Units of each card deployed, spells left out, by troop key.
    TroopCounts troopsExpended;
    std::map<int, float> heroDamages;
    std::unique_ptr<battle::Battle> fight;
    /// Draws the battle; it goes before the battle that it shows.
    std::unique_ptr<FightView> view;
    /// The replay's battle stops where the attack ended.
    int replayEndTick = -1;
    /// The battle's id of the unit just deployed, for the unit that the scene puts down for it.
    int lastDeployed = -1;
};
