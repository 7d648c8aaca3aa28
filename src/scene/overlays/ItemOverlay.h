#pragma once

#include "engine/math/Color.h"
#include "engine/runtime/Component.h"

class BaseItemScript;
class SpriteRenderer;
class WorldLabel;

/// What covers what above the base, from the bottom up.
namespace OverlayOrder {
enum { HeldGrid, HeldItem, MoveArrows, Effects, Bubbles = 10, Bars = 20, Names = 30, Numbers = 40, Pointer = 50 };
}

/// One thing shown over an item. Its parts lie in a panel that UIScript stacks above the item's art and holds at one
/// size on the screen. Inside the panel y is up, the origin is the middle of the lower edge, and one unit is a
/// sixteenth of the window's height.
class ItemOverlay : public Component {
public:
    /// World units to one unit of a panel, at the present zoom.
    static float PanelScale();

    /// Puts the panel's lower edge so many cells above the item's foot, and gives the height of its upper edge.
    float StackAt(float height);

protected:
    ItemOverlay(Ref<BaseItemScript> item, int order) : baseItem(std::move(item)), order(order) {}

    void OnAttach() final;
    virtual void Build() = 0;
    /// 0 while there is nothing to see.
    virtual float PanelHeight() const = 0;

    static Vector3 OnPanel(Vector2 place);
    /// Later parts cover earlier ones. Without a parent they go straight into the panel.
    Ref<SpriteRenderer> AddPicture(const std::string& rig, Vector2 place, Ref<Object> parent = {});
    Ref<WorldLabel> AddLabel(const std::string& name, Vector2 place, float size, Ref<Object> parent = {});
    Ref<Object> AddGroup(const std::string& name, Vector2 place, Ref<Object> parent = {});

    Ref<BaseItemScript> baseItem;

private:
    Ref<Object> panel;
    int order;
};

/// A capsule that fills from the left, made of three pictures so that its ends stay round.
class OverlayBar : public ItemOverlay {
protected:
    using ItemOverlay::ItemOverlay;

    void AddBar(Ref<Object> parent);
    void SetFill(float fraction, Color color);

private:
    Ref<SpriteRenderer> leftEnd;
    Ref<SpriteRenderer> middle;
    Ref<SpriteRenderer> rightEnd;
};
