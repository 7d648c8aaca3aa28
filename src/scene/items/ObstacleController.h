#pragma once

#include "engine/runtime/Component.h"
#include "records/ItemsCollection.h"

class BaseItemScript;

/// Lets the player have an obstacle cleared: it is paid for, a builder walks over, and the game clock counts its build
/// points down until it is taken off the base.
class ObstacleController : public Component {
public:
    static constexpr auto NotEnoughResources = "YOU DON'T HAVE ENOUGH RESOURCES TO DO THAT.";

    /// What clearing it costs and takes. Null on an item that is no obstacle.
    const ItemsCollection::Configuration* config = nullptr;

    void SetData(Ref<BaseItemScript> obstacle);
    /// What the Remove button does: it says so when the money or a builder is lacking.
    void TryRemoveObstacle();
    /// False when it is being cleared already, or could not be paid for.
    bool RemoveObstacle();

private:
    Ref<BaseItemScript> baseItem;
};
