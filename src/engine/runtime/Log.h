#pragma once

#include <exception>
#include <filesystem>
#include <fmt/format.h>
#include <string>

template <class... Args>
class Event;

/// The game's log. Entries go to the listeners, to the log file once one is open, and from a chosen level up to stderr.
namespace Log {

enum class Level { Debug, Info, Warning, Error, Exception };

struct Entry {
    Level level;
    std::string message;
};

void Write(Level level, std::string message);
void Exception(const std::exception& error);

/// Not raised for what a listener itself logs.
Event<const Entry&>& OnEntry();

/// The file is bounded in size. When it cannot be written, the game goes on without it.
void OpenFile(const std::filesystem::path& file);
void SetConsoleLevel(Level lowest);

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Debug, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

} // namespace Log

/// Runs a callback so that an exception ends only that callback, and is logged. False when it threw.
template <class Callback>
bool Guarded(Callback&& callback) {
    try {
        callback();
        return true;
    } catch (const std::exception& error) {
        Log::Exception(error);
        return false;
    }
}
