#pragma once

#include "core/Session.h"
#include "state/SceneState.h"

#include <stdexcept>

/// The counters of the signed-in game's base, for a test to set up its case in. Without a game there is nothing to
/// write them into, and a test that tries has forgotten to sign in.
inline SceneState& BaseCounters() {
    auto* counters = Session::CurrentPart<SceneState>();
    if (!counters) throw std::logic_error("nobody is signed in");
    return *counters;
}
