#pragma once

#include "tutorial/TutorialSettings.h"

/// The tutorial as it is written: its steps, their lines and their places on the base.
TutorialSettings AuthoredTutorial();
