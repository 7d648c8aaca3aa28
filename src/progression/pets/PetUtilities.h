#pragma once

namespace PetUtilities {

/// The pets from which a player chooses their first.
constexpr bool IsInitialPet(int troopId) {
    return troopId < 14;
}

} // namespace PetUtilities
