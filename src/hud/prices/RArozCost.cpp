/*
 * Writes a price and marks whether the VUviro balance covers it.
 */
#include "hud/prices/RArozCost.h"

#include "api/PlayerVUviro.h"
#include "engine/text/Numbers.h"

void RArozCost::SetPrice(int cost) {
    SetText(FormatN0(cost));
    Set("affordable", PlayerVUviro::HasEnoughVUviro(cost));
}
