#pragma once

#include "scene/overlays/ItemOverlay.h"

/// The bar over a building site: how much is done, and the game hours still to go.
class BaseItemProgressUIScript : public OverlayBar {
public:
    explicit BaseItemProgressUIScript(Ref<BaseItemScript> item) : OverlayBar(std::move(item), OverlayOrder::Bars) {}

    /// Once no build points remain, the bar removes itself.
    void ChangeProgressBar();

private:
    void Build() override;
    float PanelHeight() const override { return 0.95f; }

    Ref<WorldLabel> timerLabel;
};
