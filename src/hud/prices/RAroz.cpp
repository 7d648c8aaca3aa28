/*
 * Draws a battle box's payout, requests its credit and passes the result on to a callback.
 */
#include "hud/prices/RAroz.h"

#include "api/Player.h"
#include "api/PlayerVUviro.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Random.h"
#include "engine/text/Numbers.h"

int RAroz::GetBattleBoxReward() {
    constexpr std::array Payouts{25, 30, 35, 40};
    // The tutorial is predictable: it pays the first entry, 25.
    return Player::IsInTutorial() ? Payouts.front() : Random::Pick(Payouts);
}

void RAroz::AddBattleBoxReward(std::function<void(std::optional<int>)> callback) {
    // Drawn once and captured, so the callback reports the same amount that was requested.
    const int amount = GetBattleBoxReward();
    const auto report = [amount, callback = std::move(callback)](bool success) {
        Log::Info("Success Adding Coins:{}", FormatBool(success));
        if (callback) callback(success ? std::optional(amount) : std::nullopt);
    };
    PlayerVUviro::AddFreeVUviro(amount, report, PlayerVUviro::Source::Battle, PlayerVUviro::Item::RewardBox);
}
