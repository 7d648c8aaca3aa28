#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

namespace Brimwold::Education {

/// The question window's strip of buttons and counters. The answer button hides when it is pressed, so that nothing is
/// answered twice, and the next button later takes its place.
class Sidebar : public Element {
public:
    Event<> onBtnAnswerClick;
    Event<> onBtnNextQuestionClick;
    Event<> onBtnPassageClick;
    Event<> onBtnCloseClick;

    /// The top button names the page that it leads to.
    void SetPassageShown(bool shown) { Set("passageShown", shown); }
    void SetBtnTopActive(bool active) { btnPassage->SetInteractable(active); }
    void SetBtnBottomActive(bool active) { btnAnswer->SetInteractable(active); }
    void SetButtonBottomText(const std::string& text) { btnAnswer->SetText(text); }
    void ShowAnswerButton() { btnAnswer->SetActive(true); }
    void ShowNextButton() { btnNext->SetActive(true); }
    void ShowCloseButton(bool show) { btnClose->SetActive(show); }

    void ShowStreakQuestionsContainer(bool show) { streakQuestionsContainer->SetActive(show); }
    void SetStreak(int streak, int totalCorrectQuestions);
    void InitAssignmentProgress(int questionsLeft, int totalQuestions, const std::string& dueDate);
    void IncrementAssignmentBar() { SetAssignmentProgress(assignmentDone + 1); }

private:
    void Awake() override;
    void Press(Button& button, const Event<>& event);
    void SetAssignmentProgress(std::int64_t done);

    std::optional<double> previousPress;
    std::int64_t assignmentDone = 0;
    int assignmentTotal = 0;

    Child<Button> btnAnswer{this, "Button-Answer"};
    Child<Button> btnNext{this, "Button-Next"};
    Child<Button> btnPassage{this, "Button-Passage"};
    Child<Button> btnClose{this, "Button-Close"};
    Child<Object> streakQuestionsContainer{this, "Container-Streak-Questions"};
    Child<Element> flame{this, "Flame"};
    Child<Label> textTotalCorrectQuestions{this, "TotalCorrect"};
    Child<Object> assignmentContainer{this, "Container-Assignment"};
    Child<Slider> assignmentSlider{this, "AssignmentProgress"};
    Child<Label> assignmentDueDate{this, "DueDate"};
};

} // namespace Brimwold::Education
