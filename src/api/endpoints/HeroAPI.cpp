#include "api/endpoints/HeroAPI.h"

#include "api/Player.h"
#include "api/endpoints/Request.h"

namespace Marrowbright::API {

namespace {

Address Root() {
    return ServiceAddress(Version::Data().serviceEndpoints.microHero, "hero");
}

} // namespace

void HeroAPI::GetPlayerHeroData(TextCallback callback) {
    Get(Root() / "player").LogAddress().SendRaw(std::move(callback));
}

void HeroAPI::GetHeroLvl(int id, TextCallback callback) {
    Get(Root() / "lvl" / id).SendRaw(std::move(callback));
}

void HeroAPI::IncHeroLvl(int id, int rarozSpent, int xpSpent, TextCallback callback) {
    Post(Root() / "lvl" / id, {{"xpSpent", xpSpent}, {"rarozSpent", rarozSpent}})
        .Label("INC Hero LVL")
        .SendRaw(std::move(callback));
}

void HeroAPI::SetHeroLvl(int id, int lvl, bool seen, TextCallback callback) {
    if (Player::IsInTutorial()) return;
    Json body{{"lvl", lvl}};
    if (seen) body["hasSeen"] = true;
    Put(Root() / "lvl" / id, body).Label("SET Hero LVL").SendRaw(std::move(callback));
}

void HeroAPI::LockHero(int id, TextCallback callback) {
    Put(Root() / "lvl" / id, {{"lock", true}}).Label("SET Hero LVL").SendRaw(std::move(callback));
}

void HeroAPI::SendBattleStats(int id, float dmgDone, int win, int lose, TextCallback callback) {
    Put(Root() / "lvl" / "battle" / id,
        {{"damageDone", JsonFloat(dmgDone)}, {"battlesWon", win}, {"battlesLost", lose}})
        .Label("PUT Hero Battle Stats")
        .SendRaw(std::move(callback));
}

void HeroAPI::UpdatePlayerHeroLvl(int action, int value, int choice, TextCallback callback) {
    Put(Root() / "player", {{"action", action}, {"value", value}, {"choice", choice}})
        .Label("Update Player Hero")
        .SendRaw(std::move(callback));
}

void HeroAPI::GetAllHeroes(TextCallback callback) {
    Get(Root()).LogAddress().Label("Get All Heroes").SendRaw(std::move(callback));
}

void HeroAPI::GetAllHeroLvls(TextCallback callback) {
    Get(Root() / "lvl" / "all").LogAddress().Label("Get All Hero Lvls").SendRaw(std::move(callback));
}

void HeroAPI::GetHero(int id, TextCallback callback) {
    Get(Root() / "id" / id).LogAddress().Label("Get Hero").SendRaw(std::move(callback));
}

} // namespace Marrowbright::API
