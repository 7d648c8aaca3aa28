#pragma once

#include "engine/math/Vector.h"

/// Where the bar of a selected item's options stands: by the item, and over as little else as it can. It goes just
/// below the item's ground; when that would reach the reading button, above the item's name; when neither fits, beside
/// the item; and only when nothing fits, to the end of the screen that is farther from it.
///
/// All in canvas units, with y down from the top.
struct ItemOnScreen {
    float left = 0;
    float right = 0;
    /// The lowest point of its ground, and the top of its art.
    float foot = 0;
    float tip = 0;
};

/// The bar's upper left corner. `bar` includes the title below the buttons.
Vector2 PlaceOptionBar(const ItemOnScreen& item, Vector2 bar, Vector2 canvas);
