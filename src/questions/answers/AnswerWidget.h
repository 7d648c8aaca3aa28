#pragma once

#include "engine/text/EnumNames.h"
#include "engine/ui/Label.h"
#include "questions/speech/TTSButton.h"

namespace Brimwold::Education {

class TextToSpeechPlayerWrapper;

BOOST_DEFINE_ENUM_CLASS(AnswerState, Normal, Selected, Dragging, OnDragOver, Correct, Wrong, NotSelectedCorrect)

/// One option of a question: a card with its text, and a loudspeaker. Its layout is an AnswerRow, which gives each
/// state its look.
class AnswerWidget : public Element {
public:
    static Ref<AnswerWidget> Create(const std::string& layout, Ref<Object> parent, int index, const std::string& text,
                                    TextToSpeechPlayerWrapper& ttsPlayer);

    /// The option's place in the question's list.
    int AnswerIndex() const { return answerIndex; }
    void ChangeState(AnswerState state) { Set("mark", std::string(EnumName(state))); }

    Child<Button> card{this, "Card"};

private:
    int answerIndex = 0;

    Child<Label> textAnswer{this, "Text"};
    Child<TTSButton> btnTTSPlay{this, "Speak"};
};

} // namespace Brimwold::Education
