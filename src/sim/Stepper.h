#pragma once

#include "sim/Battle.h"
#include "sim/grid/CellMap.h"
#include "sim/grid/PathFinder.h"

#include <deque>
#include <functional>
#include <map>

namespace battle {

/// The battle's own random source: the same seed gives the same numbers on every machine.
class Dice {
public:
    explicit Dice(std::uint64_t seed);
    std::uint32_t Next();
    /// From `min` to `max`, both ends included.
    float Range(float min, float max);

private:
    std::uint64_t state;
};

/// What a unit is doing, beyond what is drawn of it.
struct UnitMind {
    Vector3 targetPoint;
    bool isAttacking = false;
    float canAttackNext = 0.1f;
    bool shotQueued = false;
    float timeLeftToSpawnProj = 0;
    /// Its one projectile, once it has shot.
    int shot = -1;
    /// A kamikaze blasts once.
    bool blasted = false;
    /// Cells a second.
    float speed = 0;
    bool walking = false;
    bool enteringMap = false;
    Vector3 walkTarget;
    std::vector<Vector3> path;
    std::size_t node = 0;
    /// What arriving does: start striking.
    bool finishStartsAttack = false;
    /// Whether each further node of the path tests the range.
    bool checksRangeOnTheWay = false;
    int walks = 0;
    /// A search for a target waits for this step, or -1.
    int retryAt = -1;
};

/// What a defence is doing.
struct DefenceMind {
    float closeRange = -1;
    bool closeAttack = false;
    float waitTimeForSearch = 0.05f;
    /// The waiting search; a new search makes the old one void.
    int searchToken = 0;
    /// The fight that it is in; a new one makes the old one's next cycle void.
    int fight = 0;
    /// The two projectiles it shoots in turn.
    int bullet = -1;
    int nextBullet = -1;
};

/// What a projectile is doing.
struct ShotMind {
    bool byUnit = true;
    /// A defence's plain bullet hops on its own clock.
    bool hops = false;
    Vector3 start;
    float speed = 10;
    float totalDistanceFromTarget = -1;
    float aimAboveTarget = 0.5f;
    float yChange = 1;
    float scaleStep = 0.01f;
    /// The damage the shooter's catalogue says its splash reaches.
    float splashRange = 0;
    const TroopCollection::ItemData* troop = nullptr;
    const ItemsCollection::ItemData* item = nullptr;
    const ItemsCollection::Configuration* itemLevel = nullptr;
    bool preferredOf = false;
};

/// The whole of one battle: its records, its clock and its pending work. Battle is its face.
struct Stepper {
    explicit Stepper(Setup setup);

    Setup setup;
    Dice dice;
    int tick = 0;
    bool over = false;
    std::vector<Event> events;
    Score score;
    std::vector<int> fallen;
    int unitsAvailable = 0;

    std::vector<Structure> structures;
    std::vector<DefenceMind> defenceMinds;
    std::vector<Unit> units;
    std::vector<UnitMind> unitMinds;
    std::vector<Shot> shots;
    std::vector<ShotMind> shotMinds;
    std::vector<Drop> drops;

    /// Cards left, in the order of the army.
    std::vector<TroopData> cards;
    /// Hero and tutorial records, which units point to.
    std::deque<TroopCollection::ItemData> ownRecords;
    std::map<int, const TroopCollection::ItemData*> troopIndex;
    std::map<int, const ItemsCollection::ItemData*> itemIndex;

    /// The structure on each cell, or -1.
    CellMap<int> cells{-1};
    /// False where a standing wall is.
    CellMap<bool> openWithWalls{true};
    const CellMap<bool> allOpen{true};
    CellMap<bool> nonPlaceable{false};
    PathFinder paths;

    /// Work that waits for a step, in the order it was asked for.
    std::multimap<int, std::function<void()>> jobs;
    struct Placement {
        TroopPlacement placement;
        int id = -1;
    };
    std::multimap<int, Placement> orders;
    int nextUnitId = 0;
    int nextDropId = 0;

    // Set-up and orders.
    void BuildBase();
    int Order(const TroopPlacement& placement, int tick);
    const TroopData* FindHeroCard(int heroId) const;
    TroopData* FindCard(const TroopPlacement& placement);
    const TroopCollection::ItemData* RecordFor(const TroopPlacement& placement, int heroId);
    bool CanDeployAt(Vector3 point) const;
    void Apply(const Placement& order);
    void Step();
    void After(float seconds, std::function<void()> job);
    void Emit(Event event);

    // Grid.
    int StructureAt(Vector3 position) const;
    /// The cells to walk, without the one the walk starts on; empty when either end is off the grid.
    std::vector<Vector3> Path(Vector3 from, Vector3 to, bool considerWalls);

    // Damage.
    void BuildingReceiveHit(int structure, const Unit* enemy, float damage);
    void TroopReceiveHit(int unit, const Structure& enemy, float damage);
    /// A strike of the unit on the structure, with the unit's damage per attack, and the other way round.
    void OnReceiveHit(int structure, const Unit& enemy);
    void OnReceiveHit(int unit, const Structure& enemy);
    /// What a hit on a structure takes from the score's health, and from the loot's when it holds some.
    void ReduceHitPoints(float damage);
    void ReduceResHitPoints(float damage, Common::Resource resource);
    void TrackHeroDamage(int heroId, float damage);
    void DestroyStructure(int structure);
    void DestroyTownHall();
    void KillUnit(int unit);
    enum class Multiplier { Speed, TakeDamage, Attack };
    /// Sets the multiplier now and back to 1 when the effect's time is up.
    void TimedEffect(bool onUnit, int index, Multiplier which, float value);
    void EffectTimer(float seconds, std::function<void()> normalizer) { After(seconds, std::move(normalizer)); }
    void SpeedEffect(bool onUnit, int index, float speedMultiplier) {
        TimedEffect(onUnit, index, Multiplier::Speed, speedMultiplier);
    }
    void TakeDamageEffect(int structure, float takeDamageMultiplier) {
        TimedEffect(false, structure, Multiplier::TakeDamage, takeDamageMultiplier);
    }
    void AttackPowerEffect(int unit, float attackMultiplier) {
        TimedEffect(true, unit, Multiplier::Attack, attackMultiplier);
    }

    // Attackers.
    void AttackNearestTarget(int unit);
    int _GetNearestTargetItem(const Unit& unit) const;
    void Attack(int unit, int target);
    void WalkToPosition(int unit, Vector3 position, bool startsAttack);
    void MoveToPosition(int unit, Vector3 position, bool fromOutside);
    void CancelWalk(int unit);
    void FinishWalk(int unit);
    void StepWalk(int unit);
    void CheckTargetBeyondRange(int unit);
    bool IsInRange(int unit) const;
    void AttackLoop2(int unit);
    void StepUnit(int unit);
    void LookAtTarget(int unit);
    void KamikazeAttack(int unit);
    void ShootProjectile(int unit);
    void SpawnProjectile(int unit);
    /// The structures whose corner is nearer than `range` to the point, walls, traps and the fallen among them.
    std::vector<int> FindSurroundingTargets(Vector3 point, float range) const;
    void _HitSurroundingTargets(int unit, const std::vector<int>& surroundingTargets);
    void HitTarget(int unit);
    void StartAttackLoop(int unit);
    void WaitThenTryToAttackNearest(int unit);
    void waitForKamikaze(int unit, float delay, int target);
    void DestroyOnAttack(int unit, float delay);

    // Defences.
    bool OrderShot(int structure, int unitId, int tick);
    void ShootAt(int structure, int unitId);
    void SearchForAttacker(int structure);
    void Defend(int structure);
    int _GetNearestTargetItem(int structure);
    bool CanAttack(const Structure& defence, const Unit& unit) const;
    void DefendLoop(int structure, int target);
    void SingleTargetAttack(int structure);
    void _ShootAtTarget(int structure);
    void _HitSurroundingTargets(int structure, float waitTime);
    bool Stands(int structure) const;
    void _HitTarget(int structure);
    void destroyOnAttack(int trap, float delay);

    // Projectiles.
    int NewShot();
    void SetTargetAndDamage(int shot, Vector3 from, bool byUnit, int shooter, int target, float damage,
                            Common::DamageType type);
    void StepShot(int shot);
    void Hop(int shot);
    void DoDamage(int shot);
    void DoDamageAsTroop(int shot);
    void DoDamageAsBuilding(int shot);
    void TroopHurtSurroundingTargets(int shot);
    void BuildingHurtSurroundingTargets(int shot);

    // Spells.
    void DropSpell(Common::SpellType spell, Vector3 point, float power, int heroId, int id);
    void StartEffect(int drop);
    void Finish(int drop, float afterSeconds);
    void StartLightningEffect(int drop);
    void LightningEffectBuildings(int drop, const std::vector<int>& buildings, float damage, int strikes);
    void LightningStrike(int drop, const std::vector<int>& buildings, float damage);
    void StartFireEffect(int drop);
    void FireEffectBuildings(int drop, Vector3 point, float power);
    void StartFreezeEffect(int drop);
    void FreezeEffectBuildings(int drop, const std::vector<int>& buildings, float damage, float freezeMultiplier,
                               float takeDamageMultiplier);
    void StartRageEffect(int drop);
    void RageEffectTroops(int drop, const std::vector<int>& units, float speedMultiplier, float damageMultiplier);
    std::vector<int> InCircle(Vector3 point, float radius) const;
    void Strike(int drop, int structure, float damage);
};

} // namespace battle
