/*
 * Ends the program in two steps: Quit notes the time and raises the event, then IsReadyToExit
 * waits for the delays to be dropped or the time limit to pass.
 */
#include "engine/runtime/Application.h"

#include "engine/runtime/Time.h"

namespace {

constexpr float MaxQuitSeconds = 5;

std::optional<float> quitTime;

// The static copy is itself one reference, so a use count of 1 means that nobody outside holds a
// delay.
const Application::QuitDelay& SharedDelay() {
    static const Application::QuitDelay delay = std::make_shared<int>();
    return delay;
}

} // namespace

std::string Application::Version() {
    return QUILLHAVEN_VERSION;
}

std::filesystem::path Application::SharedFolder() {
    // For a program at /usr/bin/game this is /usr/share/quillhaven.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/quillhaven";
}

void Application::Quit() {
    if (quitTime) return;
    // Set before the event, so a listener that calls Quit again changes nothing.
    quitTime = Time::RealSinceStartup();
    OnQuitting().Raise();
}

Event<>& Application::OnQuitting() {
    static Event<> event;
    return event;
}

bool Application::IsQuitting() {
    return quitTime.has_value();
}

bool Application::IsReadyToExit() {
    return quitTime && (SharedDelay().use_count() == 1 || Time::RealSinceStartup() - *quitTime > MaxQuitSeconds);
}

Application::QuitDelay Application::DelayQuit() {
    return SharedDelay();
}
