#pragma once

#include "core/windows/WindowScript.h"
#include "telemetry/survey/RateButton.h"
#include "telemetry/survey/Survey.h"

namespace MainScene::Features::FeedbackSurvey::Presentation {

/// The survey's window: a question, a row of rating faces, a confirm button that takes the picked rating, and the
/// frame's close button, which skips the rest of the survey.
class SurveyPanel : public WindowScript, public ISurveyView {
public:
    void SetQuestion(const SurveyQuestion& question) override;
    void SetOnRateButtonPressedListener(std::function<void(int)> action, const std::string& buttonText) override;
    void Close() override { WindowScript::Close(); }

    static constexpr int RatingCount = 5;

private:
    void Awake() override;
    void Select(RateButton& picked);
    void Skip();

    std::vector<Ref<RateButton>> _rateButtons;
    Child<Label> _questionText{this, "Question"};
    Child<Button> _rateButton{this, "Confirm"};
    Child<Button> _closeButton{this, "Close"};
    std::function<void(int)> _onRateButtonClickCallback;
    int _selectedRate = 0;
};

} // namespace MainScene::Features::FeedbackSurvey::Presentation
