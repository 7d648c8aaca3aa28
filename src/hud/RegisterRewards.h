#pragma once

#include <functional>

/// Registers the windows that present, list and equip rewards, and has the foundation's reward events open them.
/// `chestsWaiting` tells whether reading has earned chests that are still to open, which the weekly reward lets go
/// first.
void RegisterRewards(std::function<bool()> chestsWaiting);
