/*
 * Forwards messages to the engine's log. The tagged functions drop a line if any bit of its type
 * is absent from Constants::debugTypes; LogError has no such filter.
 */
#include "core/util/Logging.h"

#include "engine/runtime/Log.h"

void DebugLogging::Log(std::string_view message, DebugType type) {
    if (validType(type)) ::Log::Info("{}", message);
}

void DebugLogging::Warning(std::string_view message, DebugType type) {
    if (validType(type)) ::Log::Warning("{}", message);
}

void DebugLogging::Error(std::string_view message, DebugType type) {
    if (validType(type)) ::Log::Error("{}", message);
}

void BrimwoldLogger::LogError(std::string_view log) {
    Log::Error("{}", log);
}
