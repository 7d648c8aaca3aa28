#pragma once

#include "engine/math/Vector.h"

#include <memory>
#include <optional>
#include <string>

/// The window of the program, and the clock that steps the game in it; one at a time. It must exist before any layout
/// is created or any device is used; when it goes, every object goes with it.
class HostWindow {
public:
    struct Options {
        std::string title = "Quillhaven";
        /// Needs no display, and draws only for a screenshot.
        bool headless = false;
        int width = 1280;
        int height = 720;
        /// The client configuration's "renderer": "opengl", "software", or "auto" (also when it is missing), which
        /// chooses by the machine. Read by the first window of a process only; a headless one always draws in software.
        std::optional<std::string> renderer;
    };

    /// Throws when a display is needed and there is none.
    explicit HostWindow(const Options& options);
    ~HostWindow();

    /// Steps the game at 60 Hz until it has quit.
    void Run();
    /// One frame, for a caller that keeps the time itself. The layouts' own animations move with it.
    void Step();
    /// Lets devices and the window system deliver what they have.
    void ProcessEvents();

    /// Ends what the program's windows share, Qt's application above all, which Qt cannot make again once it has gone.
    /// A program calls it after its last window, on its way out; one that does not leaves Qt running to the end.
    static void EndProcess() noexcept;

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
};
