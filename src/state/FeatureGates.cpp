#include "state/FeatureGates.h"

#include "core/Session.h"
#include "state/SceneState.h"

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
    default: return 1;
    }
}

bool FeatureGates::HasFeatureUnlocked(FEATURE feature) {
    // A level still being built opens nothing, even though the saved base already holds it.
    return Session::Read<SceneState>().featureGateTownHallLvl >= GetViziduVuziLevelRequired(feature);
}
