#pragma once

#include "state/heroes/HeroManager.h"

#include <functional>

/// The hero window's exchanges that pay first and act second: a level-up with hero XP or with VUviro, and completing a
/// half-owned hero. Each runs to its end whatever becomes of the window that started it: a raise that the server
/// refuses gives back exactly what was paid, once, and says so. `done` is for the window, which binds it to itself.
namespace HeroPurchase {

inline constexpr auto ErrorLevelingUp = "Error Leveling Up!";
inline constexpr auto VUviroBack = "VUviro added back to account";

/// True once the level has risen.
void LevelUpWithXp(int heroId, int xpCost, std::function<void(bool raised)> done = {});
void LevelUpWithVUviro(int heroId, int cost, std::function<void(bool raised)> done = {});
/// True once the missing piece is the player's. The caller has checked the price and asked.
void CompleteHero(HeroLevelPtr level, const HeroStats& stats, int price, std::function<void(bool completed)> done = {});

} // namespace HeroPurchase
