#pragma once

#include "engine/ui/Element.h"

/// A value out of a maximum, for the kit's Bar or any item that has its `value` and `text`. The number is written into
/// a child "ValueLabel" if there is one, and otherwise onto the bar.
class ProgressPanelScript : public Element {
public:
    /// The bar shows what is left instead of what is there.
    bool inverse = false;
    /// Off for a bar that only SetProgress() moves.
    bool hasMaxValue = true;
    /// Off for a bar whose text is written by its owner, or that has none.
    bool showsValue = true;
    /// When set, the value is a time, and this shows it in place of the number.
    std::function<void(int minutes)> showTime;

    float Value() const { return value; }
    float MaxValue() const { return maxValue; }
    /// Ends a running animation.
    void SetValue(float newValue);
    void SetMaxValue(float newMaxValue);
    void SetText(const std::string& text);

    /// In percent.
    void SetProgress(float progress);
    /// Counts to the new value in about fifty frames. With `overwrite` the number counts along.
    void TweenValueChange(float changedValue, bool overwrite);

private:
    Routine CountTo(float target);
    void Refresh();

    float value = 0;
    float maxValue = 0;
    bool overwriteval = true;
    RoutineHandle counting;
};
