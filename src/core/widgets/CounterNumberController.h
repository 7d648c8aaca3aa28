#pragma once

#include "engine/ui/Label.h"

/// A number that rolls down to make way for the next, for CounterNumber.qml.
class CounterNumberController : public Element {
public:
    void GoToNextNumber(const std::string& num);

private:
    Routine Roll();

    Child<Element> scrollParent{this, "ScrollParent"};
    Child<Label> currentNumber{this, "CurrentNumber"};
    Child<Label> nextNumber{this, "NextNumber"};
    RoutineHandle rolling;
};
