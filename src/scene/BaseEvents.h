#pragma once

#include "engine/math/Vector.h"
#include "engine/runtime/Event.h"

/// What the base tells the features above it: the HUD, the season, the questions, the tutorial and the battle. The
/// scene manager holds one, so that its listeners end with the main scene; each feature adds its own in its
/// Connect...ToBase function, which the main scene calls as it is built. Raise them with SceneManager::Raise, which
/// does nothing while there is no base.
struct BaseEvents {
    /// The own base has loaded and the player's services are asked for: after a sign-in (false) or on coming home
    /// (true).
    Event<bool> OnHomeLoaded;
    /// On coming home outside the tutorial, once the base is on screen.
    Event<> OnWelcomedBack;
    /// The base at home wants the current season.
    Event<> OnSeasonDue;
    /// A tap on the ground of the own base, with no menu open.
    Event<Vector3> OnHomeGroundTapped;
};
