#pragma once

#include "engine/ui/InputField.h"
#include "questions/answers/QuestionRenderer.h"

namespace Brimwold::Education {

/// A place to write. Anything of ten characters or more is an answer.
class OpenEndedQuestionRenderer : public QuestionRenderer {
public:
    void CreateAnswers(const std::vector<std::string>& options, TextToSpeechPlayerWrapper& ttsPlayer) override;
    bool HasAnswer() const override;
    Answer GetAnswer() const override { return inputField->Text(); }

private:
    void OnEnable() override { inputField->Focus(); }

    Child<InputField> inputField{this, "Writing"};
};

} // namespace Brimwold::Education
