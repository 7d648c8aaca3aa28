#pragma once

#include <functional>
#include <optional>

/// The fixed prices in VUviro, and the VUviro that a battle box pays.
namespace RAroz {

constexpr int GetSeasonTierPrice() {
    return 30;
}
constexpr int GetAttackPrice() {
    return 50;
}

int GetBattleBoxReward();
/// Draws a payout and has the server credit it. The callback gets the amount, or nothing when the credit failed.
void AddBattleBoxReward(std::function<void(std::optional<int> credited)> callback = {});

} // namespace RAroz
