#pragma once

#include "questions/service/Question.h"
#include "tutorial/TutorialSettings.h"

/// The tutorial as it is written: its steps, their lines and their places on the base.
TutorialSettings AuthoredTutorial();
/// The questions that the tutorial asks, in order. It asks them without the education service.
std::vector<Brimwold::Education::Question> AuthoredTutorialQuestions();
