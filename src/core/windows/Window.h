#pragma once

#include "core/windows/Widget.h"

namespace Brimwold::UI {

/// The base of the question windows, which their creator owns rather than UIManager: a list of widgets, and an event
/// that asks for closing.
class Window : public Element {
public:
    Event<> OnWindowClosed;

    void Init() { widgets.clear(); }
    void AddWidget(Ref<Widget> widget) { widgets.push_back(std::move(widget)); }
    const std::vector<Ref<Widget>>& GetWidgets() const { return widgets; }

    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }
    /// Only raises the event; a listener hides or destroys the window.
    void Close() { OnWindowClosed.Raise(); }

protected:
    std::vector<Ref<Widget>> widgets;
};

} // namespace Brimwold::UI
