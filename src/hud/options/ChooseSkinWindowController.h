#pragma once

#include "core/windows/ITrackableWindow.h"
#include "core/windows/WindowScript.h"
#include "hud/inventory/RewardListWindowScript.h"

/// Lists the player's looks for the selected building, a figment or the world. Choosing one is the reward list's work.
class ChooseSkinWindowController : public WindowScript, public ITrackableWindow {
public:
    static inline Ref<ChooseSkinWindowController> instance;

    std::string WindowID() const override { return "ChooseSkinWindow"; }
    void Close() override;

private:
    void Awake() override;

    Child<Label> title{this, "Title"};
    Child<RewardListWindowScript> rewardList{this, "RewardList"};
};
