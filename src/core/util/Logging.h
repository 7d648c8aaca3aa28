#pragma once

#include "core/Constants.h"

#include <string_view>

/// What a debug line is about. A line may be about several things.
enum class DebugType : unsigned {
    None = 0x1,
    Animation = 0x10,
    Game = 0x100,
    ObjectMissing = 0x1000,
    ParamsOutOfSynch = 0x10000,
    ItemGeneration = 0x100000,
    UI = 0x1000000,
    Event = 0x10000000,
};

constexpr DebugType operator|(DebugType a, DebugType b) {
    return static_cast<DebugType>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

enum class DebugLevel : unsigned { None = 0x1, Log = 0x10, Warning = 0x100, Error = 0x1000 };

/// Log lines tagged with a type, and dropped unless Constants::debugTypes lets that type through.
namespace DebugLogging {

constexpr bool validType(DebugType type) {
    return (static_cast<unsigned>(type) & ~Constants::debugTypes) == 0;
}

constexpr bool validLevel(DebugLevel level) {
    return (static_cast<unsigned>(level) & ~Constants::debugLevels) == 0;
}

void Log(std::string_view message, DebugType type);
void Warning(std::string_view message, DebugType type);
void Error(std::string_view message, DebugType type);

} // namespace DebugLogging

namespace Brimwold {

struct BrimwoldLogger {
    /// An error line, which also reaches the remote log.
    static void LogError(std::string_view log);
};

} // namespace Brimwold

using Brimwold::BrimwoldLogger;
