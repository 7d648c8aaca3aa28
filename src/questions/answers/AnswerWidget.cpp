/*
 * Builds one answer card from a named layout and gives its index to both the script and the
 * layout.
 */
#include "questions/answers/AnswerWidget.h"

#include "engine/runtime/Templates.h"
#include "questions/speech/TextToSpeechPlayerWrapper.h"

namespace Brimwold::Education {

Ref<AnswerWidget> AnswerWidget::Create(const std::string& layout, Ref<Object> parent, int index,
                                       const std::string& text, TextToSpeechPlayerWrapper& ttsPlayer) {
    const auto widget = Templates::Create<AnswerWidget>(layout, std::move(parent));
    widget->Rename(fmt::format("Answer{}", index));
    widget->answerIndex = index;
    widget->Set("place", index);
    widget->textAnswer->SetRichText(text);
    // The loudspeaker gets the same string as the label, so both have to change together.
    ttsPlayer.RegisterWidget(*widget->btnTTSPlay, text);
    return widget;
}

} // namespace Brimwold::Education
