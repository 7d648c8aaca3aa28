#pragma once

/// Registers the help menu, and connects the guidance and the feature gates to the rest of the game.
void RegisterTutorial();
