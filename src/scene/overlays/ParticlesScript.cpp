/*
 * Shows the burst that matches the collected resource at the item's centre; a type other than gold
 * or elixir shows nothing.
 */
#include "scene/overlays/ParticlesScript.h"

#include "scene/SceneManager.h"
#include "scene/items/BaseItemScript.h"

void ParticlesScript::ShowCollectionParticle(Common::Resource type) const {
    const Vector3 centre = baseItem->GetCenterPosition();
    if (type == Common::Resource::Gold) SceneManager::ShowParticle(GoldCollectionParticle, centre);
    if (type == Common::Resource::Elixir) SceneManager::ShowParticle(ElixirCollectionParticle, centre);
}
