#pragma once

#include "engine/runtime/Event.h"
#include "engine/runtime/Owner.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

class TutorialView;

/// The behaviour of one step, and its tuning. The authored action is a pattern: each set-up plays a copy of its own,
/// so that what a run changes (the resumed flag, its listeners, its filled-in lines) ends with that set-up.
class TutorialStepAction : public Owner {
public:
    virtual std::unique_ptr<TutorialStepAction> Copy() const = 0;
    /// The step from its beginning. Most steps go on in the listeners that it adds, after it has ended.
    virtual Routine Execute() = 0;
    /// Readies the step for a player who comes back to it after the game was started again.
    virtual void OnResume();
    void EndStep(int step);

    Event<int> OnStepFinished;
    /// The view whose routines the steps run on.
    TutorialView* view = nullptr;

protected:
    bool WasResumed = false;
};

/// Gives a step action its copy operation from its authored fields.
template <class Self, class Fields>
class AuthoredStep : public TutorialStepAction {
public:
    explicit AuthoredStep(Fields fields = {}) : fields(std::move(fields)) {}
    std::unique_ptr<TutorialStepAction> Copy() const override { return std::make_unique<Self>(fields); }

protected:
    Fields fields;
};

struct TutorialStep {
    std::shared_ptr<TutorialStepAction> action;
};

class TutorialSettings {
public:
    void Init();
    void SetTutorialVariant(const std::string& variant);

    /// The seven steps of the variant "default", and the one of "experimental".
    std::vector<TutorialStep> tutorialSteps;
    std::vector<TutorialStep> experimentalSteps;
    /// The list in use: none until a known variant is chosen.
    const std::vector<TutorialStep>* TutorialSteps = nullptr;
    std::string CurrentTutorialVariant;
};

class TutorialStepDoesNotExistsException : public std::runtime_error {
public:
    explicit TutorialStepDoesNotExistsException(int stepId)
        : std::runtime_error("Tutorial Step with id: " + std::to_string(stepId) + " does not exist.") {}
};

/// Plays the steps of one variant in order, and stores on the server the step that the player has reached.
class TutorialController {
public:
    void Setup(const TutorialSettings& settings, TutorialView& view, const std::string& tutorialVariant);
    void PlayTutorialStep(int stepId);
    /// Readies the step without starting it.
    void ResumeStep(int step);
    void EndTutorial();

    const TutorialSettings& Settings() const { return _settings; }
    std::size_t StepCount() const { return _settings.TutorialSteps ? _settings.TutorialSteps->size() : 0; }

private:
    void ConcatenateSteps();
    void PlayNextStep(int currentStepIndex);
    TutorialStepAction& GetStepById(int stepId);
    void Play(TutorialStepAction& step);

    TutorialSettings _settings;
    TutorialView* _view = nullptr;
};
