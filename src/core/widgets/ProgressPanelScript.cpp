/*
 * Keeps a value and its maximum and redraws the bar and its text through Refresh. A value is set
 * at once or counted towards by a routine, and both ways of setting it stop an earlier count
 * first, so only one routine moves the value.
 */
#include "core/widgets/ProgressPanelScript.h"

#include "engine/text/Numbers.h"
#include "engine/ui/Label.h"

void ProgressPanelScript::SetValue(float newValue) {
    counting.Stop();
    value = newValue;
    Refresh();
}

void ProgressPanelScript::SetMaxValue(float newMaxValue) {
    maxValue = newMaxValue;
    Refresh();
}

void ProgressPanelScript::SetText(const std::string& text) {
    if (const Ref<Object> label = GetObject().Find("ValueLabel"))
        label->GetOrAdd<Label>()->SetText(text);
    else
        Set("text", text);
}

void ProgressPanelScript::SetProgress(float progress) {
    const float part = Clamp01(progress / 100);
    Set("value", inverse ? 1 - part : part);
}

void ProgressPanelScript::TweenValueChange(float changedValue, bool overwrite) {
    // This outlasts the animation: while false, later SetValue() calls leave the number alone too.
    overwriteval = overwrite;
    counting.Stop();
    counting = StartRoutine(CountTo(changedValue));
}

Routine ProgressPanelScript::CountTo(float target) {
    constexpr float Frames = 50;
    // From 0 to 1000 the step is 20 a frame; from 0 to 10 it rounds to 0 and is raised to 1.
    const double step = std::max(1.0, std::abs(RoundHalfEven((target - value) / Frames)));
    // Counted in doubles: above sixteen million a float no longer moves by a step of 1.
    for (double counted = value; std::abs(target - counted) > step;) {
        counted += target > counted ? step : -step;
        value = float(counted);
        Refresh();
        co_await NextFrame();
    }
    // The loop stops within one step of the target, and this covers the rest exactly.
    value = target;
    Refresh();
}

void ProgressPanelScript::Refresh() {
    if (showTime)
        showTime(TruncateToInt(value));
    else if (showsValue && overwriteval)
        SetText(FormatN0(TruncateToInt(value)));
    if (showTime || hasMaxValue) SetProgress(maxValue > 0 ? value / maxValue * 100 : 0);
}
