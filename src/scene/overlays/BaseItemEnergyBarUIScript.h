#pragma once

#include "scene/overlays/ItemOverlay.h"

/// The health bar of an item that has been hit, and the numbers that jump from it.
class BaseItemEnergyBarUIScript : public OverlayBar {
public:
    explicit BaseItemEnergyBarUIScript(Ref<BaseItemScript> item) : OverlayBar(std::move(item), OverlayOrder::Bars) {}

    /// Green, yellow or red, for health from 0 to 1.
    static Color ColorOf(float progress);

    void SetProgress(float progress) { SetFill(progress, ColorOf(progress)); }
    void FlashDamage(float damage);

private:
    void Build() override;
    float PanelHeight() const override { return 0.4f; }
};
