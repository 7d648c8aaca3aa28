#pragma once

#include "api/endpoints/Callbacks.h"

namespace Marrowbright::API {

/// The roster, the player's hero levels and the hero account. HeroManager is the way to them.
class HeroAPI {
public:
    static void GetPlayerHeroData(TextCallback callback);
    static void GetHeroLvl(int id, TextCallback callback);
    static void IncHeroLvl(int id, int rarozSpent, int xpSpent, TextCallback callback);
    /// In the tutorial this does nothing, and does not call back.
    static void SetHeroLvl(int id, int lvl, bool seen, TextCallback callback = {});
    static void LockHero(int id, TextCallback callback);
    static void SendBattleStats(int id, float dmgDone, int win, int lose, TextCallback callback = {});
    static void UpdatePlayerHeroLvl(int action, int value, int choice, TextCallback callback);
    static void GetAllHeroes(TextCallback callback);
    static void GetAllHeroLvls(TextCallback callback);
    static void GetHero(int id, TextCallback callback);
};

} // namespace Marrowbright::API

using Marrowbright::API::HeroAPI;
