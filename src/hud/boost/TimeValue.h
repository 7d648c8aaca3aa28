#pragma once

#include "engine/ui/Element.h"

/// A time as the number of questions that it takes, with a check mark at zero and a mark while a boost runs. Its layout
/// is TimeValue.qml.
class TimeValue : public Element {
public:
    void SetValue(int questions);
    /// Rounds up to whole questions.
    void SetValueByMinutes(int minutes);
};
