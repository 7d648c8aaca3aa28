#pragma once

#include "engine/runtime/Event.h"

/// The one way an expired sign-in ends, for both transports: one dialog tells the player, and the signed-in game hears
/// of it, so that saving stops.
class ExpiredSessionHandler {
public:
    /// The player has pressed OK. The base answers with its last save and the logout.
    static Event<>& OnLogoutRequested();

    /// Does nothing while the dialog is open, or away from the base, where nobody is signed in.
    static void OnUnauthorizedResponse();
};
