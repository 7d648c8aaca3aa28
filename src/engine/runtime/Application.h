#pragma once

#include "engine/runtime/Event.h"

#include <filesystem>

/// The running program: where its files are, and how it ends. Closing the window, SIGINT and SIGTERM all call Quit.
namespace Application {

std::string Version();
/// The read-only files that ship with the game: layouts, icons and the packed content.
std::filesystem::path SharedFolder();

/// Raises OnQuitting once. Frames go on while a QuitDelay is held, for a few seconds at most; then the program ends.
void Quit();
Event<>& OnQuitting();
bool IsQuitting();
bool IsReadyToExit();

/// Keeps a quitting program alive until every copy is gone: capture it in the callback of the last request.
using QuitDelay = std::shared_ptr<const void>;
QuitDelay DelayQuit();

} // namespace Application
