#pragma once

#include "core/windows/WindowScript.h"
#include "questions/service/Question.h"
#include "state/TutorialProgress.h"
#include "tutorial/DialogController.h"
#include "tutorial/TutorialSettings.h"

class BaseItemScript;

/// The window that leads a new player through the tutorial, and the step that it has reached. It stays above every
/// other window, and holds the dialogue box that the steps speak through.
class TutorialView : public WindowScript {
public:
    TutorialView();
    ~TutorialView() override;

    static inline Ref<TutorialView> Instance;

    /// The signed-in game's step (see TutorialState).
    static int CurrentStep();
    /// Which of its questions the tutorial asks next (see TutorialQuestions).
    static void SetTutorialQuestion(int tutorialQuestionIndex);

    static void InitializeCurrentStep(int step);
    static void AdvanceStep();
    static bool FinishedPartOne() {
        return !Instance || Instance->tutorialController.Settings().CurrentTutorialVariant == "experimental" ||
               CurrentStep() > 4;
    }
    static std::string GetCurrentExperimentVersion();

    /// The guide and the player's avatar that the steps placed, which go with the view.
    struct Characters {
        Ref<BaseItemScript> vuzad;
        Ref<BaseItemScript> playerAvatar;
    } characters;
    /// A guidance to the buildings that challenges need is running.
    bool guidingToBuildChallengeBuildings = false;

    /// "none" ends the tutorial at once; a variant that the game does not know plays the scripted tutorial.
    void StartTutorial(const std::string& tutorialVariant);
    /// Saves the base, marks the tutorial done, and loads the base again in normal mode.
    void EndTutorial();

private:
    void Awake() override;
    void StartStep(int step);

    /// What the shop and the one-shot popups ask of the running tutorial.
    struct Progress final : Owner, TutorialProgress {
        int CurrentStep() const override { return TutorialView::CurrentStep(); }
        bool FinishedPartOne() const override { return TutorialView::FinishedPartOne(); }
        bool IsTutorialBuilding(int itemId) const override;
    } progress;

    TutorialController tutorialController;
    TutorialSettings tutorialSettings;
    /// Step one was started by this view. A step-seven player who comes back to such a view plays nothing more.
    bool tutorialStartedThisSession = false;
    bool ending = false;

    Child<DialogController> dialogBox{this, "DialogBox"};
};
