#pragma once

/// Registers "BaseItem", from which everything on the base is made, and the effects that items leave behind.
void RegisterItems();
