/*
 * Chains the calls of a purchase so that the next one starts inside the answer to the one before,
 * and done hears the outcome whichever way the chain ends. The lambdas copy what they capture, so
 * a chain does not depend on the caller's variables.
 */
#include "battle/heroes/HeroPurchase.h"

#include "api/PlayerVUviro.h"
#include "api/endpoints/Callbacks.h"
#include "core/windows/UIManager.h"
#include "scene/SceneManager.h"
#include "telemetry/AnalyticsController.h"

void HeroPurchase::LevelUpWithXp(int heroId, int xpCost, std::function<void(bool)> done) {
    // Payment is a negative adjustment: a cost of 300 goes out as -300, and a refused raise sends
    // 300 back.
    HeroManager::AdjustXP(-xpCost, [=](bool paid) {
        if (!paid) {
            Log::Error("[HERO] Couldn't Update Player Hero Level");
            return Notify(done, false);
        }
        HeroManager::IncHeroLvl(heroId, 0, xpCost, [=](bool raised) {
            if (!raised) {
                UIManager::ShowAlert(ErrorLevelingUp, 3);
                HeroManager::AdjustXP(xpCost);
            }
            Notify(done, raised);
        });
    });
}

void HeroPurchase::LevelUpWithVUviro(int heroId, int cost, std::function<void(bool)> done) {
    PlayerVUviro::AdjustCoinData(-cost, false, [=](bool paid) {
        if (!paid) return Notify(done, false);
        // The cost in VUviro goes second and the cost in XP third; the unused one is 0.
        HeroManager::IncHeroLvl(heroId, cost, 0, [=](bool raised) {
            if (!raised) {
                UIManager::ShowAlert(ErrorLevelingUp, 3);
                PlayerVUviro::AdjustCoinData(cost, false, [cost](bool refunded) {
                    refunded ? UIManager::ShowAlert(VUviroBack, 3)
                             : UIManager::ShowAlert(fmt::format("Failed to add Vuviro back to account. Screenshot and "
                                                                "contact support to add them back. {} Coins.",
                                                                cost),
                                                    20);
                });
            }
            Notify(done, raised);
        });
    });
}

// stats is a reference, but the capture copies the hero itself, so it is still there when the
// payment is answered. A refused payment leaves the hero untouched.
void HeroPurchase::CompleteHero(HeroLevelPtr level, const HeroStats& stats, int price, std::function<void(bool)> done) {
    SceneManager::ConsumeResource(Common::Resource::RAroz, price, AnalyticsController::ResourceSourceTypes::HeroShop,
                                  AnalyticsController::ResourceItemID::CompleteHero, [=](bool paid) {
                                      if (paid) HeroManager::CompleteHero(*level, stats, price);
                                      Notify(done, paid);
                                  });
}
