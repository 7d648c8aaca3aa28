/*
 * Slides the next number into view, then copies it to the current label and snaps back.
 */
#include "core/widgets/CounterNumberController.h"

void CounterNumberController::GoToNextNumber(const std::string& num) {
    nextNumber->SetText(num);
    // During a roll only the text changes; Roll() reads it after the slide, so the latest number
    // wins.
    if (!rolling.IsRunning()) rolling = StartRoutine(Roll());
}

Routine CounterNumberController::Roll() {
    constexpr float Seconds = 0.4f;
    co_await scrollParent->SlideTo({0, -Size().y}, Seconds);
    currentNumber->SetText(nextNumber->Text());
    scrollParent->SetOffset({});
}
