#pragma once

#include "engine/ui/Element.h"

/// The kit's ScrollView, which scrolls one way over the one item inside it.
class ScrollView : public Element {
public:
    Event<> OnScrolled;

    /// From 0, at the top or left, to 1.
    float Position() const;
    void SetPosition(float position);
    bool CanScroll() const { return GetNumber("range") > 0; }
    /// Brings a descendant as near to the middle as it can come.
    void ScrollTo(const Object& descendant);

protected:
    void OnAttach() override;

private:
    void ScrollToDistance(float distance);
};
