#pragma once

class SceneManager;

/// Registers the shop and the points banner, and connects the season to the rest of the game.
void RegisterProgression();
/// Offers the first pet at every load of the own base, once the base scene has settled; fetches the season and the
/// achievements' progress for it.
void ConnectProgressionToBase(SceneManager& base);
