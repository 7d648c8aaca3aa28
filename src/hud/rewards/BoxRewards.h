#pragma once

#include "gamedata/Reward.h"

/// Opening boxes and chests, apart from how it looks. The server draws the reward first; only then is the box paid for
/// or used up, in the same save that grants the reward. So whichever step fails, the player has the one or the other.
namespace BoxRewards {

/// Gets the granted reward, or null after the player has been told that the box stays shut.
using Opened = std::function<void(const RewardPtr&)>;

void Buy(const RewardBoxData& box, Opened opened);
void OpenFromInventory(const RewardBoxData& box, Opened opened);
/// `useUp` takes the box off the base.
void OpenFromBase(int boxId, std::function<void()> useUp, Opened opened);
/// One of the two chests of a streak or a battle. When no reward can be drawn, the chest itself goes into the
/// inventory as a box, and is what `opened` gets, with `kept`.
void OpenChest(bool bonus, std::function<void(const RewardPtr&, bool kept)> opened);

} // namespace BoxRewards
