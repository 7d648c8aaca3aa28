#pragma once

#include "engine/runtime/Event.h"
#include "engine/ui/Element.h"
#include "questions/service/Question.h"

namespace Brimwold::Education {

class TextToSpeechPlayerWrapper;

/// The part of a question's page in which the child answers. There is one for each way of answering.
class QuestionRenderer : public Element {
public:
    Event<> OnAnswerChanged;

    virtual void CreateAnswers(const std::vector<std::string>& options, TextToSpeechPlayerWrapper& ttsPlayer) = 0;
    /// Whether enough has been done for the answer to be checked.
    virtual bool HasAnswer() const = 0;
    virtual Answer GetAnswer() const = 0;

    /// Marks and locks the answers, and returns the one that the child should get to see, if any.
    virtual Ref<Element> ShowCorrectAnswers(const OptionIndices&) { return {}; }
    /// For another try.
    virtual void ResetAnswerWidgetsToNormalState() {}
};

} // namespace Brimwold::Education
