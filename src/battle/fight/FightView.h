#pragma once

#include "engine/runtime/Ref.h"
#include "sim/Battle.h"

#include <map>

class AttackerScript;
class BaseItemScript;
class DefenderScript;
class ProjectileController;
class SpellController;

/// Shows one battle on the base scene: it finds the enemy's items that the battle's structures stand for, makes a
/// unit for each deployment, and after every step draws what the step did. Whoever runs the battle owns it beside the
/// battle; dropping it takes away the units, shots and drops that it made.
class FightView {
public:
    /// The scene must hold the enemy base that the battle was made from.
    explicit FightView(const battle::Battle& battle);
    ~FightView();
    FightView(const FightView&) = delete;
    FightView& operator=(const FightView&) = delete;

    /// A unit that the scene has already put down for the deployment with this id; otherwise one is made.
    void Adopt(Ref<BaseItemScript> unit, int unitId);
    /// Call after each step of the battle.
    void Draw();

    Ref<BaseItemScript> ItemOf(int structure) const;
    Ref<BaseItemScript> UnitOf(int unitId) const;

private:
    void Handle(const battle::Event& event);
    void Deployed(const battle::Event& event);
    void Fell(int structure);
    void Died(int unitId);
    /// A won battle ends in a dance of all who stand.
    void Celebrate();
    /// The hero who casts a spell shows it.
    void CastBy(int heroId);
    const battle::Unit* FindUnit(int unitId) const;

    const battle::Battle& battle;
    std::vector<Ref<BaseItemScript>> items;
    std::map<int, Ref<DefenderScript>> defences;
    std::map<int, Ref<BaseItemScript>> units;
    std::map<int, Ref<BaseItemScript>> adopted;
    std::map<int, Ref<ProjectileController>> shots;
    std::map<int, Ref<SpellController>> drops;
    bool celebrating = false;
};
