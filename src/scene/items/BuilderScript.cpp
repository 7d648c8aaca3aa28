/*
 * Runs a builder's work as a loop: WalkBesideBuilding leads to OnArrival, which hammers and sets a
 * timer for the next walk. WorkAt starts the loop afresh and GoHome ends it, also when the
 * building has gone.
 */
#include "scene/items/BuilderScript.h"

#include "scene/items/BaseItemScript.h"
#include "scene/items/WalkerScript.h"

namespace {

constexpr int RoundsBeforeResting = 5;
constexpr float SecondsPerRound = 2;

} // namespace

void BuilderScript::WorkAt(Ref<BaseItemScript> building) {
    // A timer left from the former job would otherwise start a second loop.
    hammering.Stop();
    roundsWithoutProgress = buildPointsLastRound = 0;
    resting = sawItFinished = false;
    builder->isBuildingSomething = true;
    builder->buildingItem = std::move(building);
    WalkBesideBuilding();
}

void BuilderScript::GoHome() {
    hammering.Stop();
    resting = false;
    builder->isBuildingSomething = false;
    builder->buildingItem = nullptr;
    // A builder without a home stays where it is.
    if (builder->connectedItems.empty() || !builder->connectedItems.front()) return;
    builder->Walker->WalkToPosition(builder->connectedItems.front()->GetRandomFrontCellPosition());
}

void BuilderScript::WalkBesideBuilding() {
    if (!builder->buildingItem) return GoHome();
    builder->Walker->WalkToPosition(builder->buildingItem->GetRandomFrontCellPosition(resting),
                                    [this] { OnArrival(); });
}

void BuilderScript::OnArrival() {
    if (!builder->buildingItem) return GoHome();
    const int buildPoints = builder->buildingItem->buildPointsRemaining;
    if (buildPoints < std::exchange(buildPointsLastRound, buildPoints)) roundsWithoutProgress = 0;
    // With points stuck at 100, the fifth arrival brings the count to 5 and the builder rests. The
    // arrival that first finds 0 points only notes it, so five more follow before it goes home.
    if (buildPoints > 0 || std::exchange(sawItFinished, true)) ++roundsWithoutProgress;
    resting = roundsWithoutProgress >= RoundsBeforeResting;
    if (resting && sawItFinished) return GoHome();

    builder->LookAt(builder->buildingItem, resting);
    builder->SetState(Common::State::ATTACK);
    hammering = After(SecondsPerRound, [this] { WalkBesideBuilding(); });
}
