#pragma once

#include "questions/answers/AnswerWidget.h"
#include "questions/answers/QuestionRenderer.h"

namespace Brimwold::Education {

/// Options to pick from: one for multiple choice and true or false, any number for select-all. A second tap takes a
/// pick back.
class ChoiceQuestionRenderer : public QuestionRenderer {
public:
    std::string answerTemplate = "SingleChoiceAnswer";
    bool takesMany = false;

    void CreateAnswers(const std::vector<std::string>& options, TextToSpeechPlayerWrapper& ttsPlayer) override;
    bool HasAnswer() const override { return !selected.empty(); }
    Answer GetAnswer() const override { return selected; }
    Ref<Element> ShowCorrectAnswers(const OptionIndices& correct) override;
    void ResetAnswerWidgetsToNormalState() override;

private:
    void Pick(int index);
    void ShowSelection();

    std::vector<Ref<AnswerWidget>> answerWidgets;
    /// In the order they were picked.
    OptionIndices selected;
};

} // namespace Brimwold::Education
