#pragma once

#include "engine/ui/Element.h"

namespace Brimwold::UI {

class Window;

/// A part of a question window that knows its window. On a Pressable it also tells when the pointer comes and goes.
class Widget : public Element {
public:
    Event<> onHover;
    Event<> onHoverExit;

    /// Does not add the widget to the window's list.
    virtual void Init(Ref<Window> owner) { parent = std::move(owner); }
    virtual void Show(bool show) { SetActive(show); }

protected:
    void OnAttach() override;

    Ref<Window> parent;
};

} // namespace Brimwold::UI
