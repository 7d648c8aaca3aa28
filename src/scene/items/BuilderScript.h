#pragma once

#include "engine/runtime/Component.h"

class BaseItemScript;

/// A builder's working day. It hammers at one spot beside its building after another; after five rounds without
/// progress it rests on the other side until the game clock moves; five rounds after the building is done it goes home.
class BuilderScript : public Component {
public:
    explicit BuilderScript(Ref<BaseItemScript> builder) : builder(std::move(builder)) {}

    void WorkAt(Ref<BaseItemScript> building);
    void GoHome();
    bool IsResting() const { return resting; }

private:
    void WalkBesideBuilding();
    void OnArrival();

    Ref<BaseItemScript> builder;
    RoutineHandle hammering;
    int roundsWithoutProgress = 0;
    int buildPointsLastRound = 0;
    bool resting = false;
    bool sawItFinished = false;
};
