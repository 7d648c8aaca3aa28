#pragma once

#include "engine/runtime/Owner.h"

#include <memory>

class SceneManager;

/// Registers the help menu, and connects the guidance and the feature gates to the rest of the game. What it gives
/// answers the foundation's windows about the hero menu's gate for as long as it is kept.
[[nodiscard]] std::unique_ptr<Owner> RegisterTutorial();
/// Hands the base its tutorial, and has the feature gates heard on it: the season's island opens behind its gate.
void ConnectTutorialToBase(SceneManager& base);
