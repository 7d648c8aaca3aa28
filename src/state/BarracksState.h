#pragma once

/// What the barracks keeps for the signed-in game, as a part of its Session. The HUD's skin chooser reads it.
struct BarracksState {
    /// The figment whose skin is being chosen.
    int SelectedTroopID = 0;
};
