#pragma once

#include "engine/ui/Label.h"

/// A price in VUviro, for the kit's PriceTag.
class RArozCost : public Label {
public:
    /// Red when the balance is short at this moment: call it again after the balance has changed.
    void SetPrice(int cost);
};
