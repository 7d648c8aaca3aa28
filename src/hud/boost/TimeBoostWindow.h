#pragma once

#include "core/windows/ITrackableWindow.h"
#include "core/windows/WindowScript.h"
#include "engine/ui/Button.h"
#include "hud/prices/RArozCost.h"

/// Starts the day's free time boost, or sells one. While a boost lasts, a correct answer moves the clock twice as far.
class TimeBoostWindow : public WindowScript, public ITrackableWindow {
public:
    std::string WindowID() const override { return "TimeBoostWindow"; }

private:
    void Awake() override;
    void ShowBalance();
    void ClickActivate();
    void PurchaseStandardTimeBoost();
    void Buy();

    Child<Label> rArozOwnedText{this, "Balance"};
    Child<Button> activateButton{this, "Activate"};
    Child<Button> buyButton{this, "Buy"};
    Child<RArozCost> price{this, "Price"};
    Child<Object> waiting{this, "Waiting"};
};
