#pragma once

#include "records/Common.h"
#include "scene/overlays/ItemOverlay.h"

/// The bubble that bobs over a building which wants a tap: a mine's resource, or a word such as "Train". A tap on the
/// bubble is a tap on the building.
class BaseItemCollectNotificationUIScript : public ItemOverlay {
public:
    explicit BaseItemCollectNotificationUIScript(Ref<BaseItemScript> item)
        : ItemOverlay(std::move(item), OverlayOrder::Bubbles) {}

    void SetIcon(Common::Resource type);
    void SetText(const std::string& text);
    /// Hides a bubble that holds a word.
    void HideText();
    /// The bubble bursts, the amount floats away, and then the overlay destroys itself.
    void PointsTextFloatUp(int amount);

private:
    void Build() override;
    float PanelHeight() const override;
    void Update() override;
    Routine FloatUp(Ref<WorldLabel> points);

    Ref<Object> container;
    Ref<SpriteRenderer> bubble;
    Ref<SpriteRenderer> icon;
    Ref<WorldLabel> textToShow;
    Common::Resource resourceType = Common::Resource::None;
};
