#pragma once

#include "engine/ui/Label.h"

namespace Brimwold::Education {

/// The banner below the answers that gives the verdict, with room beside it for what the answer has earned.
class AnswerFeedbackView : public Element {
public:
    void Show(bool isCorrect, const std::string& feedbackTextCorrect, const std::string& feedbackTextIncorrect) {
        Set("correct", isCorrect);
        textFeedback->SetText(isCorrect ? feedbackTextCorrect : feedbackTextIncorrect);
        SetActive(true);
    }

    Child<Object> injectElementContainer{this, "Injected"};

private:
    Child<Label> textFeedback{this, "Verdict"};
};

} // namespace Brimwold::Education
