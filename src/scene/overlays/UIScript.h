#pragma once

#include "engine/math/Color.h"
#include "engine/runtime/Component.h"
#include "records/Common.h"

#include <array>

class BaseItemCollectNotificationUIScript;
class BaseItemEnergyBarUIScript;
class BaseItemProgressUIScript;
class BaseItemScript;
class BaseItemSelectionUIScript;
class GuidanceArrow;
class ItemOverlay;

/// The overlays of one item: its selection, progress bar, health bar, bubble and guidance arrow. Each is made when it
/// is first wanted and destroyed when it no longer is. They are drawn in the world, stacked above the item's art.
class UIScript : public Component {
public:
    explicit UIScript(Ref<BaseItemScript> item) : baseItem(std::move(item)) {}

    Ref<BaseItemSelectionUIScript> selectionUIInstance;
    Ref<BaseItemProgressUIScript> progressUIInstance;
    Ref<BaseItemEnergyBarUIScript> energyBarUIInstance;
    Ref<BaseItemCollectNotificationUIScript> collectNotificationUIInstance;

    void ShowSelectionUI(bool isTrue, bool showLevel = true, bool nonMoveable = false);
    void ShowProgressUI(bool isTrue);
    void ShowEnergyBarUI(bool isTrue);
    /// With `isCollected` the amount floats away as the bubble goes.
    void ShowCollectNotificationUI(bool isTrue, Common::Resource type, bool isCollected = false);
    /// A bubble with a word in it, on the own base and outside the tutorial only.
    void ShowTextCollectNotificationUI(bool isTrue, const std::string& text);
    void ShowArrow(bool isTrue);
    void SetArrowColor(Color color);

private:
    template <class Overlay, class... Args>
    void ShowUI(Ref<Overlay>& overlay, bool isTrue, Args... args);
    void OnAttach() override;
    /// Stacks the overlays, and keeps them readable at the present zoom.
    void LateUpdate() override;
    /// The overlays that can be shown over the item, from the lowest up.
    std::array<Ref<ItemOverlay>, 5> Overlays() const;
    /// Stacks the overlays from that height up, and gives the height of the top.
    float Stack(float height) const;
    /// Whether the stack's upper edge is above the window, or a window covers its middle or its ends.
    bool IsUnderWindows(float top) const;

    Ref<BaseItemScript> baseItem;
    Ref<GuidanceArrow> arrowInstance;
};
