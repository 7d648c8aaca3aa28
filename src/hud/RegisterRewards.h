#pragma once

/// Registers the windows that present, list and equip rewards, and has the foundation's reward events open them.
void RegisterRewards();
