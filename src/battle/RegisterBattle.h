#pragma once

/// Registers the battle's cards and the army's windows: the Hatch, the lab and the Hero Hub.
void RegisterBattle();
