#pragma once

#include "engine/runtime/Component.h"
#include "records/Common.h"

class BaseItemScript;

/// Makes a mine produce. Nothing happens from frame to frame: each step of the game clock adds that step's yield to the
/// mine, up to its capacity, and a tap moves it into the stores.
class ProductionScript : public Component {
public:
    bool readyForCollection = false;

    /// Takes the rate and the capacity from the mine's completed level.
    void SetData(Ref<BaseItemScript> mine);
    Ref<BaseItemScript> BaseItem() const { return baseItem; }
    /// Per game hour.
    float ProductionRate() const { return productionRate; }
    Common::Resource ProductType() const { return productType; }
    int Capacity() const { return resourceCapacity; }

    /// In game minutes. Fractions of a unit are not carried over.
    void UpdateProduction(int timePassed);
    void SetResourcesToCollect(int resourceAmount);
    /// What does not fit in the stores is lost.
    void Collect();

private:
    void UpdatePercentFull();

    Ref<BaseItemScript> baseItem;
    float productionRate = 0;
    Common::Resource productType = Common::Resource::None;
    int resourceCapacity = 500;
};
