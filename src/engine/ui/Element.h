#pragma once

#include "engine/math/Color.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Tween.h"

#include <variant>

class QQuickItem;

/// Any item of a layout, and the base of the controls. A script that is itself a part of a window (a card, a bar) can
/// derive from it. Lengths are canvas units, and y is up.
class Element : public Component {
public:
    using Value = std::variant<bool, int, float, std::string, Color>;

    /// Alpha, tint, grey and being interactable reach everything inside the element.
    void SetAlpha(float alpha);
    float Alpha() const;
    void SetTint(Color tint);
    void SetGrey(bool grey);
    void SetInteractable(bool interactable);
    bool IsInteractable() const;

    void SetScale(float scale);
    float Scale() const;
    /// Degrees, anticlockwise.
    void SetRotation(float degrees);
    /// Shifts the element from where its layout puts it, without moving its neighbours.
    void SetOffset(Vector2 newOffset);
    Vector2 Offset() const { return offset; }
    /// Sets the offset so that the element's middle lies on this point of the canvas.
    void CenterOn(Vector2 canvasPoint);
    void SetSize(Vector2 size);
    Vector2 Size() const;
    /// Where the element is now, with its offset and all scales.
    Rect CanvasRect() const;
    /// Lays out the element and those around it now, so that their sizes and places can be read back.
    void ForceLayout();

    /// Await these, or hand them to StartRoutine.
    Routine FadeTo(float alpha, float seconds, Ease ease = Ease::Linear);
    Routine ScaleTo(float scale, float seconds, Ease ease = Ease::OutQuad);
    Routine SlideTo(Vector2 newOffset, float seconds, Ease ease = Ease::OutQuad);

    /// Tells apart elements that were made from one template, for those who find them by name.
    void Rename(const std::string& name) {
        GetObject().SetName(name);
        Set("objectName", name);
    }

    /// A property that the layout declares, such as a flag that its animations follow. An unknown name throws.
    void Set(const char* property, const Value& value);
    bool Has(const char* property) const;
    bool GetBool(const char* property) const;
    float GetNumber(const char* property) const;
    std::string GetText(const char* property) const;
    /// Hears a signal of the layout ("finished", "widthChanged") for as long as this element lives.
    void Listen(const char* signal, std::function<void()> listener);
    /// The same, but once before the next frame however often it came. For a change that a listener may cause again
    /// by closing the window, such as the pointer's arrival: Qt takes a change inside its own notice for a loop.
    void ListenBeforeNextFrame(const char* signal, std::function<void()> listener);

    /// Style classes, which the layout reads from its `property list<string> classes`.
    void SetClass(const std::string& name, bool present);
    bool HasClass(const std::string& name) const;

    /// For the engine alone.
    QQuickItem& Item() const;

private:
    Vector2 offset;
};
