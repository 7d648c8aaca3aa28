#pragma once

class SceneManager;

/// Registers the battle's cards, the army's windows (the Hatch, the lab and the Hero Hub) and the developers' tools.
void RegisterBattle();
/// Has the battle heard on the base: the spells that a cleared base drops, the defence log shown at home, and the skip
/// price that coming home resets. The battle itself the main scene hands over.
void ConnectBattleToBase(SceneManager& base);
