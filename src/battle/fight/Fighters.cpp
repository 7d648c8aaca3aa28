/*
 * Carries the battle's state over to the scene items of units and defences, and picks the pose and
 * sound of each blow. FightView adds one script to each fighter's item; it calls the blow and hit
 * methods while it handles a step's events, and Draw afterwards for the state that lasts.
 */
#include "battle/fight/Fighters.h"

#include "core/media/SoundManager.h"
#include "scene/drawing/SpineRendererScript.h"
#include "scene/items/BaseItemScript.h"

using Common::DamageType;
using Common::State;

void AttackerScript::Draw(const battle::Unit& unit) {
    BaseItemScript& item = *baseItem;
    item.SetPosition(unit.position);
    item.attackMultiplier = unit.attackMultiplier;
    item.speedMultiplier = unit.speedMultiplier;
    // A fallen unit still gets its position and multipliers, but health, pose and facing stay as
    // they were.
    if (unit.destroyed) return;
    item.healthPoints = unit.health;
    // The pose of a blow plays out; walking and resting follow the battle.
    if (unit.state != State::ATTACK && item.state != unit.state) item.SetState(unit.state);
    // A facing equal to the position gives no direction, so the unit keeps the one it had.
    if (unit.facing != unit.position) item.LookAt(unit.facing);
}

void AttackerScript::SetCorrectAttackAnimation(float timeScale) {
    BaseItemScript& item = *baseItem;
    const TroopCollection::ItemData& troop = *item.fullTroopData;
    // Heroes take the first way whatever the time scale. Setting WALK first makes ATTACK a change
    // of state even when the last blow's pose is still on. The other way plays the animation
    // directly, because that call accepts the time scale: a plain troop at 0.5 goes there.
    if (item.isHero || (!troop.alignAnimations && timeScale == 1)) {
        item.state = State::WALK;
        item.SetState(State::ATTACK);
    } else {
        item.state = State::ATTACK;
        item.SpineRenderer->SetAnimation("attack", false, timeScale);
    }
    if (troop.troopType != Common::TroopType::Splash && !troop.troopSounds.Attack.empty())
        SoundManager::PlaySFX(troop.troopSounds.Attack, false, troop.troopSounds.attackVolume,
                              troop.troopSounds.Attack);
}

void AttackerScript::ShowHit(const battle::Unit& unit, float damage) {
    baseItem->healthPoints = unit.health;
    baseItem->ShowHit(damage);
}

void DefenderScript::Draw(const battle::Structure& defence) {
    BaseItemScript& item = *baseItem;
    item.speedMultiplier = defence.speedMultiplier;
    item.takeDamageMultiplier = defence.takeDamageMultiplier;
}

void DefenderScript::Attack(const battle::Structure& defence, Vector3 target, bool closeAttack) {
    BaseItemScript& item = *baseItem;
    // A destroyed defence or a spent trap strikes no more poses, even if an event for it follows
    // in the same step.
    if (item.isDestroyed) return;
    const auto& config = defence.item->defenseConfig;
    const std::string side = item.SpineRenderer->GetRangeAttackString();
    item.LookAt(target);
    if (defence.IsTrap()) {
        item.SetState(State::ATTACK);
    } else if (config.damageType == DamageType::SingleAndSplash) {
        item.SetState(State::ATTACK);
        item.SpineRenderer->SetAnimation(closeAttack ? "close-attack" : "attack", true);
    } else {
        item.state = State::ATTACK;
        item.SpineRenderer->SetAnimation(side, false, config.attackTimeScale);
    }
    const std::string& sound = defence.item->buildingSounds.Attack;
    if (!sound.empty()) SoundManager::PlaySFX(sound, false, 0.1f, sound);
}
