#pragma once

class SceneManager;

/// Registers the help menu, and connects the guidance and the feature gates to the rest of the game.
void RegisterTutorial();
/// Hands the base its tutorial, and has the feature gates heard on it: the season's island opens behind its gate.
void ConnectTutorialToBase(SceneManager& base);
