#pragma once

#include "scene/overlays/ItemOverlay.h"

/// The bouncing arrow with which the guidance points at an item.
class GuidanceArrow : public ItemOverlay {
public:
    explicit GuidanceArrow(Ref<BaseItemScript> item) : ItemOverlay(std::move(item), OverlayOrder::Pointer) {}

    void SetColor(Color color);

private:
    void Build() override;
    float PanelHeight() const override { return 1.8f; }
    void Update() override;

    Ref<SpriteRenderer> arrow;
};
