/*
 * Works out from the base's level and a saved counter whether a badge shows, and passes the
 * results to the shop's and tutorial's state, where present, and to the hero hub's glow.
 */
#include "hud/gates/FeatureGate.h"

#include "core/Session.h"
#include "scene/SceneItems.h"
#include "state/FeatureGates.h"
#include "state/QueuesController.h"
#include "state/SceneState.h"
#include "state/ShopState.h"
#include "state/TutorialState.h"

bool FeatureGate::ShouldShow(int viziduVuziRequired, const std::string& key, int value) {
    return Session::Read<SceneState>().townHallLvl >= viziduVuziRequired && QueuesController::GetQueue(key) < value;
}

void FeatureGate::SetHeroShopNotifIfNeeded(bool achieved) {
    constexpr auto Key = "hero_shop_notif_needed";
    // Saved before ShouldShow reads it back: with the counter at 1, `1 < 1` is false and the badge
    // goes off in the same call.
    if (achieved) QueuesController::SetQueue(Key, 1);
    const int level = FeatureGates::GetViziduVuziLevelRequired(FeatureGates::FEATURE::HEROSHOP);
    if (ShopState* shop = Session::CurrentPart<ShopState>()) shop->shouldShowHeroShopBadge = ShouldShow(level, Key, 1);
}

void FeatureGate::SetHeroNotifs(int number) {
    if (TutorialState* tutorial = Session::CurrentPart<TutorialState>()) tutorial->heroNotifs = number;
    SceneItems::Live().SetHeroHubGlow(number > 0);
}
