#pragma once

#include "api/PlayerVUviro.h"

/// Where the shop takes VUviro. A payment belongs to no window, so that what was paid for arrives even when the shop
/// has closed meanwhile; and a shop that is open sells nothing more until it is settled, so nothing is bought twice.
/// The signed-in game raises OnCheckoutChanged when a payment begins, and when it has ended and its goods are granted.
/// A payment in flight is the shop's part of the session, so a payment counts only within its sign-in.
class Checkout {
public:
    /// Tells the player when the payment fails. The two labels name what is bought.
    static void Pay(int price, PlayerVUviro::Source source, PlayerVUviro::Item item, PlayerVUviro::Done done,
                    const std::string& actionName = {}, const std::string& actionDetails = {});
    static bool IsBusy();
};
