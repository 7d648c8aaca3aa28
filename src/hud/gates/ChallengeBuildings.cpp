/*
 * Decides whether the live base has what challenges need, and words the refusal. IsAbleToChallenge
 * tests each needed id against the placed items and fills the caller's list;
 * GetBuildChallengesBuildingsHelpString turns that list into one sentence, so it expects the list
 * from a refused call. The text also looks at the live base again, to tell a building that is
 * going up from one that has not been started.
 */
#include "hud/gates/ChallengeBuildings.h"

#include "core/Constants.h"
#include "core/QHEventManger.h"
#include "scene/SceneItems.h"
#include "scene/items/BaseItemScript.h"

#include <algorithm>

namespace {

/// The order in which the gate names what is missing.
constexpr int Needed[] = {Constants::HatchId, Constants::FigmentPoolId, Constants::GrumbolId};

/// Finished, or standing while it is upgraded.
bool Stands(const BaseItemScript& item) {
    // The level tells a first build from an upgrade: an item under CONSTRUCTION at level 1 does
    // not stand, at level 2 it does. An IDLE item with build points remaining does not stand
    // either.
    const bool finished = item.buildPointsRemaining <= 0 && item.state == Common::State::IDLE;
    const bool upgrading = item.state == Common::State::CONSTRUCTION && item.level >= 2;
    return finished || upgrading;
}

bool IsPresent(int id) {
    return std::ranges::any_of(SceneItems::Live().itemInstances.Values(), [id](const SceneItems::Item& item) {
        return item && item->fullItemData->id == id && Stands(*item);
    });
}

bool IsUnderConstruction(int id) {
    const auto item = SceneItems::Live().FindOneItemById(id);
    return item && item->state == Common::State::CONSTRUCTION;
}

bool Holds(const std::vector<int>& ids, int id) {
    return std::ranges::find(ids, id) != ids.end();
}

} // namespace

bool ChallengeBuildings::IsAbleToChallenge(std::vector<int>& missingBuildings, bool forceRestartGuidance) {
    missingBuildings.clear();
    for (const int id : Needed)
        if (!IsPresent(id)) missingBuildings.push_back(id);
    if (missingBuildings.empty()) return true;
    QHEventManger::Raise<&GameEvents::OnChallengeBuildingsMissing>(forceRestartGuidance);
    return false;
}

std::string ChallengeBuildings::GetBuildChallengesBuildingsHelpString(const std::vector<int>& missingBuildings) {
    using Constants::FigmentPoolId, Constants::GrumbolId, Constants::HatchId;
    const bool grumbol = Holds(missingBuildings, GrumbolId);
    const bool hatch = Holds(missingBuildings, HatchId);
    const bool pool = Holds(missingBuildings, FigmentPoolId);
    std::string text =
        "You must buy and build a GRUMBOL, a FIGMENT POOL, and a HATCH before you can access challenges.";
    if (missingBuildings.size() == 1) {
        if (pool)
            text = "Build a FIGMENT POOL to unlock challenges.";
        else if (hatch)
            text = "Build a HATCH to unlock challenges.";
        else if (grumbol)
            text = "Build a GRUMBOL to unlock challenges.";
    } else if (missingBuildings.size() == 2) {
        // With two missing, the one that is not in the list fixes the pair: for Hatch and Grumbol,
        // `pool` is false and the first branch applies.
        if (!pool)
            text = "Build a GRUMBOL and HATCH to unlock challenges.";
        else if (!grumbol)
            text = "Build a HATCH and FIGMENT POOL to unlock challenges.";
        else if (!hatch)
            text = "Build a GRUMBOL and FIGMENT POOL to unlock challenges.";
    }
    // A building that is being put up is finished by reading. One that stands while it is upgraded is not missing.
    if (hatch && IsUnderConstruction(HatchId)) text = "Finish building the HATCH by answering questions!";
    // Later tests overwrite earlier ones, so when the Hatch and the Figment Pool are both going up
    // for the first time, the text names the pool.
    if (grumbol && IsUnderConstruction(GrumbolId)) text = "Finish building the GRUMBOL by answering questions!";
    if (pool && IsUnderConstruction(FigmentPoolId)) text = "Finish building the FIGMENT POOL by answering questions!";
    return text;
}
