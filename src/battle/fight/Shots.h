#pragma once

#include "engine/runtime/Component.h"
#include "sim/Battle.h"

class SkeletonRenderer;
class SpriteRenderer;

/// A projectile on screen: its picture spins as it flies where the battle says, grows on the way up and shrinks on
/// the way down, and bursts where it lands.
class ProjectileController : public Component {
public:
    /// `picture` names the art of what flies.
    void Draw(const battle::Shot& shot, const std::string& picture);
    void Impact(Vector3 point, bool splash);

private:
    void OnAttach() override;

    Ref<SpriteRenderer> sprite;
    std::string shown;
    float spin = 0;
};

/// A spell falling and its effect, on screen. The drop's skins are the spells' numbers. The battle says when it lands.
class SpellController : public Component {
public:
    void PlaySpell(Common::SpellType type);
    void PlayDrop(const std::string& skin);
    void PlayLightning() { PlayDrop("0"); }
    void PlayFire() { PlayDrop("1"); }
    void PlayRage() { PlayDrop("2"); }
    void PlayFreeze() { PlayDrop("3"); }
    /// The lightning's strike shows over the drop, which then goes; the others stay where they fell.
    void StartEffect();

private:
    Ref<SkeletonRenderer> spellDrop;
    Common::SpellType spellType = Common::SpellType::None;
};

/// Where the battle's shots, spell drops and effects are drawn, so that clearing the scene clears them with it.
class SpellManager : public Component {
public:
    static inline Ref<SpellManager> instance;

    /// Casts a hero's spell in the battle, at the present step: `fullTroopData` is the hero's record, whose id is the
    /// hero's. The battle says when it falls and lands, and the view draws it. Gives the drop's id, or -1 when the
    /// battle refuses it.
    static int DropSpell(battle::Battle& fight, Common::SpellType spellType, Vector3 point,
                         const TroopCollection::ItemData& fullTroopData);
    /// The falling drop on screen.
    Ref<SpellController> ShowDrop(Common::SpellType type, Vector3 point);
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
