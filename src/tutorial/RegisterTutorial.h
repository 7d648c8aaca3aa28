#pragma once

class SceneManager;

/// Registers the help menu, and connects the guidance and the feature gates to the rest of the game.
void RegisterTutorial();
/// Leads the tutorial on the base, and opens the season's island behind its gate.
void ConnectTutorialToBase(SceneManager& base);
