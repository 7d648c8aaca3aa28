#pragma once

#include "engine/runtime/Event.h"
#include "engine/runtime/Ref.h"
#include "records/Common.h"

class BaseItemScript;

// The tutorial writes these, and the base, the HUD, the shop and the barracks read them.

/// Where the signed-in game's tutorial stands. It is a part of the Session, so the next child starts with none of it.
/// The tutorial writes it and the base reads it, so it lies below both.
struct TutorialState {
    /// From 1; 0 while no tutorial has been loaded with the base.
    int CurrentStep = 0;
    /// Lets the player select items that the tutorial does not point at.
    bool AllowSelection = false;
    /// Hero levels that are finished and not yet seen.
    int heroNotifs = 0;
};

/// What the running guidance asks of the base, the HUD, the barracks and the challenge window: the guidance writes it,
/// they read it. It is a part of the Session, so a guidance cut off by a sign-out asks nothing of the next child's
/// game.
struct GuidanceState {
    Ref<BaseItemScript> HighlightedItem;
    /// From 0 up, a search of the base by catalogue id finds only this instance.
    int requiredInstanceId = -1;
    /// The catalogue id of the building that the guidance is about.
    int waitForId = 0;
    int trainTroopToHighlight = -1;
    int currentTroopCount = -1;
    int requiredAmountOfTroops = -1;
    Common::ItemOptions itemOptionToHighlight = Common::ItemOptions::None;
    Common::Menu waitForMenuOpen = Common::Menu::None;
    /// While false, the base ignores taps on its items.
    bool baseClickEnabled = true;
    /// While the guidance leads a child in the tutorial to a challenge, the challenge window does not close.
    bool DisableClose = false;

    /// For the building `waitForId` and the menu `waitForMenuOpen`.
    Event<> OnBuildingClicked;
    Event<> OnMenuOpen;
};
