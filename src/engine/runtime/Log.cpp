/*
 * Passes each entry to stderr, the log file and the listeners, in that order, through one shared
 * set of outputs made on first use.
 */
#include "engine/runtime/Log.h"

#include "engine/runtime/Event.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>

namespace {

// One older file is kept beside the current one, so the log takes about 2 MiB at most.
constexpr std::size_t MaxFileBytes = 1 << 20;

struct Outputs {
    std::unique_ptr<spdlog::logger> file;
    Log::Level consoleLevel = Log::Level::Warning;
    Event<const Log::Entry&> onEntry;
    bool inListener = false;
};

// Never deleted, so code that logs while statics are being destroyed still finds it.
Outputs& TheOutputs() {
    static auto* outputs = new Outputs;
    return *outputs;
}

std::string_view NameOf(Log::Level level) {
    // Must stay in the order of Log::Level, whose value is the index.
    constexpr std::array names{"debug", "info", "warning", "error", "exception"};
    return names.at(std::size_t(level));
}

} // namespace

void Log::Write(Level level, std::string message) {
    Outputs& outputs = TheOutputs();
    if (level >= outputs.consoleLevel) std::fputs(fmt::format("{}: {}\n", NameOf(level), message).c_str(), stderr);
    if (outputs.file) outputs.file->info("{}: {}", NameOf(level), message);
    // A listener that logs comes back here with the flag set: its entry has reached stderr and the
    // file, and stops before it could recurse without end.
    if (std::exchange(outputs.inListener, true)) return;
    outputs.onEntry.Raise({level, std::move(message)});
    outputs.inListener = false;
}

void Log::Exception(const std::exception& error) {
    Write(Level::Exception, error.what());
}

Event<const Log::Entry&>& Log::OnEntry() {
    return TheOutputs().onEntry;
}

void Log::OpenFile(const std::filesystem::path& file) {
    try {
        auto logger = std::make_unique<spdlog::logger>(
            "game", std::make_shared<spdlog::sinks::rotating_file_sink_st>(file.string(), MaxFileBytes, 1));
        logger->set_pattern("%Y-%m-%d %T.%e %v");
        logger->flush_on(spdlog::level::info);
        logger->set_error_handler([](const std::string&) {});
        // Replaced only once the new logger is complete, so a failed opening leaves the former
        // output in place.
        TheOutputs().file = std::move(logger);
    } catch (const spdlog::spdlog_ex& error) {
        Warning("No log file: {}", error.what());
    }
}

void Log::SetConsoleLevel(Level lowest) {
    TheOutputs().consoleLevel = lowest;
}
