#pragma once

#include "engine/runtime/Event.h"

/// The one way an expired sign-in ends, for both transports: saving stops, and one dialog tells the player.
class ExpiredSessionHandler {
public:
    /// The dialog has opened. The base stops saving.
    static inline Event<> OnExpired;
    /// The player has pressed OK. The base answers with its last save and the logout.
    static inline Event<> OnLogoutRequested;

    /// Does nothing while the dialog is open, or away from the base, where nobody is signed in.
    static void OnUnauthorizedResponse();
};
