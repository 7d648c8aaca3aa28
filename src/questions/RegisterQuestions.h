#pragma once

#include "hud/ReadingDesk.h"

#include <memory>

class SceneManager;

/// Registers the question windows, their answers and the time window. What it gives is what the HUD asks of reading,
/// to be kept as long as the templates.
[[nodiscard]] std::unique_ptr<ReadingDesk> RegisterQuestions();
/// Asks at every load of the own base whether the player may have texts read aloud.
void ConnectQuestionsToBase(SceneManager& base);
