/*
 * Takes free text instead of options, and rechecks its length at each change, so that the layout
 * and listeners follow. Length is counted in characters, not UTF-8 bytes.
 */
#include "questions/answers/OpenEndedQuestionRenderer.h"

#include "engine/text/Utf8.h"

namespace Brimwold::Education {

void OpenEndedQuestionRenderer::CreateAnswers(const std::vector<std::string>&, TextToSpeechPlayerWrapper&) {
    inputField->OnValueChanged.Add(this, [this] {
        Set("longEnough", HasAnswer());
        OnAnswerChanged.Raise();
    });
}

bool OpenEndedQuestionRenderer::HasAnswer() const {
    constexpr std::size_t MinCharacters = 10;
    return Utf8Length(inputField->Text()) >= MinCharacters;
}

} // namespace Brimwold::Education
