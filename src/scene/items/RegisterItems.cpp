/*
 * Ties template names to what is made under them: a component class for items and splash tiles,
 * and a callback that plays a burst for the two collection particles, whose names ParticlesScript
 * uses to show them.
 */
#include "scene/items/RegisterItems.h"

#include "engine/runtime/Templates.h"
#include "scene/drawing/Effects.h"
#include "scene/items/BaseItemScript.h"
#include "scene/overlays/ParticlesScript.h"

void RegisterItems() {
    Templates::Register<BaseItemScript>("BaseItem", "");
    Templates::Register<SplashTileController>("SplashTile", "");
    Templates::Register(ParticlesScript::GoldCollectionParticle, "",
                        [](Object& object) { PlayEffect(object, "effects/collect-zodev", "burst"); });
    Templates::Register(ParticlesScript::ElixirCollectionParticle, "",
                        [](Object& object) { PlayEffect(object, "effects/collect-ridiravurev", "burst"); });
}
