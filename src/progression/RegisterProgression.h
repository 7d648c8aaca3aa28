#pragma once

#include "engine/runtime/Owner.h"

#include <memory>

class Object;
class SceneManager;

/// Registers the shop and the points banner, and connects the season to the rest of the game. What it gives answers
/// the foundation's windows about the season for as long as it is kept.
[[nodiscard]] std::unique_ptr<Owner> RegisterProgression();
/// Puts the achievements' strip and the season's button on a HUD that is being made.
void AddProgressionToHud(Object& hud);
/// Offers the first pet at every load of the own base, once the base scene has settled; fetches the season and the
/// achievements' progress for it.
void ConnectProgressionToBase(SceneManager& base);
