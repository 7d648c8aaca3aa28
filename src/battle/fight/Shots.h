#pragma once

#include "battle/sim/Records.h"
#include "engine/runtime/Component.h"

class SpriteRenderer;

/// A projectile on screen: its picture spins as it flies where the battle says, grows on the way up and shrinks on
/// the way down, and bursts where it lands.
class ProjectileController : public Component {
public:
    void Draw(const battle::Shot& shot);
    void Impact(Vector3 point, bool splash);

private:
    void OnAttach() override;

    Ref<SpriteRenderer> sprite;
    std::string shown;
    float spin = 0;
};

/// A spell falling and its effect, on screen. The drop skins are the spells' numbers.
class SpellController : public Component {
public:
    void PlaySpell(Common::SpellType type);
    /// The lightning's strike shows over the drop; the others only land.
    void StartEffect();

private:
    Common::SpellType spellType = Common::SpellType::None;
};

/// Where the battle's shots, spell drops and effects are drawn, so that clearing the scene clears them with it.
class SpellManager : public Component {
public:
    static inline Ref<SpellManager> instance;

    Ref<SpellController> DropSpell(Common::SpellType type, Vector3 point);
    Ref<ProjectileController> NewProjectile();
    /// The visual of a spell on what it touches: scaled 1 on a one-cell item, 4 on any larger; rage's is unscaled.
    void ShowEffect(Common::SpellType type, Vector3 point, int gridSize);
    /// A passing effect at a point: "effects/impact", "effects/defeat" and the like.
    void Burst(const std::string& rig, Vector3 point, float scale = 1);
    /// Everything of the battle that is drawn here goes.
    void Clear();

    static Vector3 getEffectScale(int gridSize);

private:
    void OnAttach() override { instance = this; }
};
