/*
 * Shows queued rewards one by one: each step takes the front one off the queue, and a click with
 * none left hides the overlay.
 */
#include "hud/popups/RewardOverlayScript.h"

#include "engine/text/Strings.h"

#include <fmt/format.h>

void RewardOverlayScript::OnAttach() {
    next->OnClick.Add(this, &RewardOverlayScript::CloseOrNext);
}

void RewardOverlayScript::DisplayRewardOverlay(const std::vector<RewardPtr>& claimed) {
    // Replaces whatever is still queued; an empty list hides the overlay.
    rewards.assign(claimed.begin(), claimed.end());
    CloseOrNext();
}

void RewardOverlayScript::CloseOrNext() {
    SetActive(!rewards.empty());
    if (rewards.empty()) return;
    const RewardPtr reward = rewards.front();
    rewards.pop_front();
    text->SetText(fmt::format("Congratulations! You earned {}!", ReplaceAll(reward->name, "vUviro", "VUviro")));
    thumbnail->SetInfoFromReward(reward);
}
