#pragma once

#include "questions/answers/AnswerWidget.h"
#include "questions/answers/QuestionRenderer.h"

namespace Brimwold::Education {

/// Options to put in order. The slots stay where they are; two answers change places when one is dragged onto the
/// other, or when the button between them is pressed. Every arrangement is an answer.
class CorrectOrderQuestionRenderer : public QuestionRenderer {
public:
    void CreateAnswers(const std::vector<std::string>& options, TextToSpeechPlayerWrapper& ttsPlayer) override;
    bool HasAnswer() const override { return true; }
    Answer GetAnswer() const override;

private:
    struct Slot {
        Ref<Element> frame;
        Ref<AnswerWidget> answer;
    };

    void MakeDraggable(AnswerWidget& answer);
    void Drag(AnswerWidget& answer, float rise);
    void Drop(AnswerWidget& answer);
    void SwapAnswers(int first, int second);
    int SlotOf(const AnswerWidget& answer) const;
    /// The slot that the answer covers most.
    std::optional<int> SlotUnder(const AnswerWidget& answer) const;

    std::vector<Slot> slots;
};

} // namespace Brimwold::Education
