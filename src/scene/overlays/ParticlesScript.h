#pragma once

#include "engine/runtime/Component.h"
#include "records/Common.h"

class BaseItemScript;

/// The coins or drops that burst from a mine as it is collected.
class ParticlesScript : public Component {
public:
    static constexpr auto GoldCollectionParticle = "GoldCollectionParticle";
    static constexpr auto ElixirCollectionParticle = "ElixirCollectionParticle";

    explicit ParticlesScript(Ref<BaseItemScript> item) : baseItem(std::move(item)) {}

    void ShowCollectionParticle(Common::Resource type) const;

private:
    Ref<BaseItemScript> baseItem;
};
