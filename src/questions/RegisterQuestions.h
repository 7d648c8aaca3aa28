#pragma once

#include "hud/ReadingDesk.h"

#include <memory>

/// Registers the question windows, their answers and the time window. What it gives is what the HUD asks of reading,
/// to be kept as long as the templates.
[[nodiscard]] std::unique_ptr<ReadingDesk> RegisterQuestions();
