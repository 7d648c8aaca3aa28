#pragma once

/// Registers the shop and the points banner, and connects the season to the rest of the game.
void RegisterProgression();
