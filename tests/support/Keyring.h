#pragma once

#include "support/ChildProcess.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <stdexcept>

/// A real, unlocked keyring on a session bus of its own, with its files below `home`. This process and those that it
/// starts from now on use it in place of the desktop's. Make it before the game's window.
class Keyring {
public:
    explicit Keyring(const std::filesystem::path& home) {
        setenv("DBUS_SESSION_BUS_ADDRESS", bus.ReadLine().c_str(), 1);
        setenv("XDG_CURRENT_DESKTOP", "GNOME", 1);
        daemon.emplace(std::vector<std::string>{"env", "-u", "XDG_DATA_HOME", "HOME=" + home.string(),
                                                "XDG_RUNTIME_DIR=" + home.string(), "gnome-keyring-daemon",
                                                "--foreground", "--unlock", "--components=secrets"},
                       "keyring password");
        if (ChildProcess({"gdbus", "wait", "--session", "--timeout", "30", "org.freedesktop.secrets"}).Wait() != 0) {
            throw std::runtime_error("the keyring did not start");
        }
    }

    /// Leaves this process, and those that it starts, with no keyring at all.
    static void Withhold() { setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent", 1); }

private:
    ChildProcess bus{{"dbus-daemon", "--session", "--nofork", "--print-address"}};
    std::optional<ChildProcess> daemon;
};
