#pragma once

#include "core/windows/WindowScript.h"

/// The window that starts a challenge.
// TODO(battle): the search for an opponent.
class MatchmakingWindowScript : public WindowScript {
public:
    /// The tutorial leaves the player no way out but the challenge.
    static inline bool DisableClose = false;
};
