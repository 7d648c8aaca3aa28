#pragma once

#include "records/TroopCollection.h"

#include <vector>

/// The rules that every way of researching a figment shares, in the lab and in the Hatch: which figments, the price and
/// time of the next level, what the lab must have reached, and starting. The lab works on one figment at a time, and
/// the game clock finishes it.
namespace Research {

inline constexpr auto MaxLevelText = "MAX LVL";

using Troop = TroopCollection::ItemData;

/// In catalogue order, those that the shop shows.
std::vector<const Troop*> Troops();
int CurrentLevel(const Troop& troop);
/// The last one once the figment is at its top level.
const TroopCollection::Configuration& Next(const Troop& troop);
int Price(const Troop& troop);
bool IsAtMax(const Troop& troop);
bool LabIsHighEnough(const Troop& troop);
/// Whether no research is running.
bool IsIdle();

enum class Start { Started, Busy, AtMax, LabTooLow, CannotPay };
/// Pays and starts, or says why not: a figment at its top level, a lab too low or busy start nothing, and a short
/// stock opens the guide to more Ridiravurev.
Start Begin(const Troop& troop);

} // namespace Research
