#pragma once

/// What the challenge keeps for the signed-in game, as a part of its Session. Entering the own base starts it afresh.
struct MatchmakingState {
    /// What the price of looking for another opponent is multiplied by; it doubles with every paid skip.
    int nextMultiplier = 1;
};
