/*
 * Keeps the picked options in one list and derives the look of the cards from it. A tap changes
 * the list, and ShowSelection then repaints the cards and tells listeners; ShowCorrectAnswers
 * compares the list with the solution and locks the cards until a reset unlocks them.
 */
#include "questions/answers/ChoiceQuestionRenderer.h"

namespace Brimwold::Education {

void ChoiceQuestionRenderer::CreateAnswers(const std::vector<std::string>& options,
                                           TextToSpeechPlayerWrapper& ttsPlayer) {
    for (int index = 0; index < std::ssize(options); ++index) {
        answerWidgets.push_back(AnswerWidget::Create(answerTemplate, &GetObject(), index, options[index], ttsPlayer));
        answerWidgets.back()->card->OnClick.Add(this, [this, index] { Pick(index); });
    }
}

void ChoiceQuestionRenderer::Pick(int index) {
    // Nothing erased means the option was not picked yet. For a single choice with {1} picked, a
    // tap on 2 gives {2}, and another tap on 2 leaves none.
    if (std::erase(selected, index) == 0) {
        if (!takesMany) selected.clear();
        selected.push_back(index);
    }
    ShowSelection();
}

void ChoiceQuestionRenderer::ShowSelection() {
    for (const auto& widget : answerWidgets) {
        const bool picked = std::ranges::count(selected, widget->AnswerIndex());
        widget->ChangeState(picked ? AnswerState::Selected : AnswerState::Normal);
        widget->card->SetInteractable(true);
    }
    OnAnswerChanged.Raise();
}

Ref<Element> ChoiceQuestionRenderer::ShowCorrectAnswers(const OptionIndices& correct) {
    Ref<Element> rightAnswer;
    for (const auto& widget : answerWidgets) {
        const bool picked = std::ranges::count(selected, widget->AnswerIndex());
        if (std::ranges::count(correct, widget->AnswerIndex())) {
            // A single choice shows the right card as Correct even if it was missed; select-all
            // tells the two apart.
            widget->ChangeState(picked || !takesMany ? AnswerState::Correct : AnswerState::NotSelectedCorrect);
            rightAnswer = widget;
        } else if (picked) {
            widget->ChangeState(AnswerState::Wrong);
        }
        widget->card->SetInteractable(false);
    }
    return rightAnswer;
}

void ChoiceQuestionRenderer::ResetAnswerWidgetsToNormalState() {
    selected.clear();
    ShowSelection();
}

} // namespace Brimwold::Education
