#include "tutorial/steps/AuthoredTutorial.h"

#include "tutorial/steps/TutorialStepOneAction.h"

namespace {

using Image = Common::TutImage;
constexpr auto Guide = "Vuzad";

TutorialStep StepOne() {
    return {std::make_shared<TutorialStepOneAction>(
        TutorialStepOneFields{.timeUntilFirstZoomToVuzad = 4.5f,
                              .dialog = {.image = Image::Vuzad,
                                         .name = Guide,
                                         .sentences = {"Hello, <b>%@USERNAME</b>! I am Vuzad.",
                                                       "This is your haven. It is a little bit sleepy.",
                                                       "Here, <color=#2f7d32>reading</color> makes things grow!",
                                                       "Come with me. I will show you how."},
                                         .animations = {"wave", "talk", "talk", "cheer"}},
                              .vuzadStartingPosition = {25, 22},
                              .playerAvatarStartingPosition = {22, 25}})};
}

} // namespace

TutorialSettings AuthoredTutorial() {
    TutorialSettings settings;
    settings.tutorialSteps = {StepOne()};
    return settings;
}
