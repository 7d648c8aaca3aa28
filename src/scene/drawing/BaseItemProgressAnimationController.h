#pragma once

#include "engine/runtime/Component.h"
#include "records/Common.h"

class BaseItemScript;

/// Shows work on an item: the building site and its scaffolding, and the short effects when the game clock advances a
/// construction or fills a mine. The effects wait until the time window has closed, so that the player sees them.
class BaseItemProgressAnimationController : public Component {
public:
    explicit BaseItemProgressAnimationController(Ref<BaseItemScript> item) : baseItem(std::move(item)) {}

    /// The foundations and materials that stand in for a building on the own base.
    void ShowSite(bool show);
    /// The scaffolding.
    void ShowConstruction(bool show);
    /// In cells of the screen; 0 without scaffolding.
    float ConstructionHeight() const;

    void PlayUpgradeAnimation(bool complete);
    void PlayEarnResourcesAnimation(Common::Resource resource, bool complete, bool alreadyComplete);

private:
    Ref<Object> CreateOverFootprint(const std::string& name) const;
    void Show(Ref<Object>& object, bool show, const std::string& rig, int order);
    Routine PlayWhenSeen(std::string animation);

    Ref<BaseItemScript> baseItem;
    Ref<Object> site;
    Ref<Object> scaffolding;
};
