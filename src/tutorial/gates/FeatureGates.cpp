/*
 * Decides from the town hall's level which features are open, and keeps the notifications for the
 * hero shop and the heroes up to date. The levels come from one switch, which the unlock check and
 * the hero shop badge share. The results are written to session state and to the live scene.
 */
#include "tutorial/gates/FeatureGates.h"

#include "core/Session.h"
#include "progression/shop/ShopState.h"
#include "progression/shop/ShopWindowScript.h"
#include "scene/SceneItems.h"
#include "state/QueuesController.h"
#include "state/SceneState.h"
#include "state/TutorialState.h"

int FeatureGates::GetViziduVuziLevelRequired(FEATURE feature) {
    using enum FEATURE;
    switch (feature) {
    case HEROSHOP:
    case SKINMENU:
    case PETMENU:
    case TELEPORTBUTTON: return 3;
    case CHRONICLE:
    case HERO3: return 4;
    case HERO4: return 7;
    // A feature not listed above needs level 1.
    default: return 1;
    }
}

bool FeatureGates::HasFeatureUnlocked(FEATURE feature) {
    // A level still being built opens nothing, even though the saved base already holds it.
    return Session::Read<SceneState>().featureGateTownHallLvl >= GetViziduVuziLevelRequired(feature);
}

// Reads townHallLvl, whereas HasFeatureUnlocked reads featureGateTownHallLvl, so the two can
// differ while the hall is being built.
bool FeatureGate::ShouldShow(int viziduVuziRequired, const std::string& key, int value) {
    return Session::Read<SceneState>().townHallLvl >= viziduVuziRequired && QueuesController::GetQueue(key) < value;
}

void FeatureGate::SetHeroShopNotifIfNeeded(bool achieved) {
    constexpr auto Key = "hero_shop_notif_needed";
    // Stored before the badge is worked out, so the badge goes in the same call. With the hall at
    // level 3 and the queue at 0, 0 < 1 shows it; once the queue is 1, 1 < 1 hides it.
    if (achieved) QueuesController::SetQueue(Key, 1);
    const int level = FeatureGates::GetViziduVuziLevelRequired(FeatureGates::FEATURE::HEROSHOP);
    if (ShopState* shop = Session::CurrentPart<ShopState>()) shop->shouldShowHeroShopBadge = ShouldShow(level, Key, 1);
}

void FeatureGate::SetHeroNotifs(int number) {
    if (TutorialState* tutorial = Session::CurrentPart<TutorialState>()) tutorial->heroNotifs = number;
    // A count of 0 turns the glow off.
    SceneItems::Live().SetHeroHubGlow(number > 0);
}
