#pragma once

#include "core/windows/WindowScript.h"
#include "questions/service/Question.h"

/// The window that leads a new player through the tutorial, and the step that it has reached.
// TODO(tutorial): the steps and the dialogues. Until "TutorialOverlay" is registered there is never a view.
class TutorialView : public WindowScript {
public:
    static inline Ref<TutorialView> Instance;
    static inline int CurrentStep = 0;
    /// Lets the player select items that the tutorial does not point at.
    static inline bool AllowSelection = false;

    /// The tutorial brings its own questions, and moves on to the next after each correct answer.
    static inline std::vector<Brimwold::Education::Question> questions;
    static inline std::size_t questionIndex = 0;

    static Brimwold::Education::Question GetQuestion() {
        return questionIndex < questions.size() ? questions[questionIndex] : Brimwold::Education::Question();
    }
    static void IncrementQuestionIndex() { ++questionIndex; }

    static void InitializeCurrentStep(int step) { CurrentStep = step; }
    static bool FinishedPartOne() { return !Instance || Instance->variant == "experimental" || CurrentStep > 4; }

    void StartTutorial(const std::string& tutorialVariant) { variant = tutorialVariant; }

private:
    std::string variant;
};
