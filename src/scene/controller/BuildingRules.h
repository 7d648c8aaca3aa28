#pragma once

class BaseItemScript;

/// The bookkeeping behind SceneManager's building rules that the rest of the scene shares.
namespace BuildingRules {

/// Takes back all that a building or a unit added to SceneState's counts and capacities.
void Uncount(const BaseItemScript& item);

} // namespace BuildingRules
