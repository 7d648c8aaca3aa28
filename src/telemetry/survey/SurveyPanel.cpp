/*
 * Shows one question at a time and passes the picked rating to the listener when confirm is
 * pressed. Awake builds the rating buttons and wires the clicks; Select remembers the pick, and
 * SetQuestion resets the row for the next question. Confirm is enabled only by a pick.
 */
#include "telemetry/survey/SurveyPanel.h"

namespace MainScene::Features::FeedbackSurvey::Presentation {

void SurveyPanel::Awake() {
    for (int rate = 1; rate <= RatingCount; ++rate) {
        // The children are found by name, "Rate1" to "Rate5", so rating 3 sits at index 2 of the
        // list.
        const auto button = GetObject().Require(fmt::format("Rate{}", rate)).Add<RateButton>(rate);
        button->GetButton()->OnClick.Add(this, [this, button] { Select(*button); });
        _rateButtons.push_back(button);
    }
    _rateButton->SetInteractable(false);
    // The frame's close button skips the survey instead of closing the window quietly.
    _closeButton->OnClick.Remove(this);
    _closeButton->OnClick.Add(this, &SurveyPanel::Skip);
    _rateButton->OnClick.Add(this, [this] {
        if (_onRateButtonClickCallback) _onRateButtonClickCallback(_selectedRate);
    });
}

void SurveyPanel::Select(RateButton& picked) {
    // Clearing the whole row first leaves one button selected when the player changes the pick.
    for (const auto& button : _rateButtons) button->OnUnselect();
    _rateButton->SetInteractable(true);
    picked.OnSelect();
    _selectedRate = picked.Rate();
}

void SurveyPanel::SetQuestion(const SurveyQuestion& question) {
    _questionText->SetText(question.QuestionText());
    for (std::size_t i = 0; i < _rateButtons.size(); ++i) {
        RateButton& button = *_rateButtons[i];
        // The pictures must be set before OnUnselect, which draws the new one. A list shorter than
        // the row makes at() throw.
        button.SelectedSprite = question.RateSprites().at(i);
        button.UnselectedSprite = question.UnselectedRateSprites().at(i);
        button.OnUnselect();
    }
    // _selectedRate still holds the previous question's rating; the disabled button keeps it from
    // being confirmed again.
    _rateButton->SetInteractable(false);
}

void SurveyPanel::SetOnRateButtonPressedListener(std::function<void(int)> action, const std::string& buttonText) {
    _onRateButtonClickCallback = std::move(action);
    _rateButton->SetText(buttonText);
}

void SurveyPanel::Skip() {
    OnSurveySkipped.Raise();
    Close();
}

} // namespace MainScene::Features::FeedbackSurvey::Presentation
