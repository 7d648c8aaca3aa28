#pragma once

#include "support/ChildProcess.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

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

    /// How many calls have reached the keyring since this was made.
    class Watch;

private:
    ChildProcess bus{{"dbus-daemon", "--session", "--nofork", "--print-address"}};
    std::optional<ChildProcess> daemon;
};

class Keyring::Watch {
public:
    /// Listens on the bus of the keyring that was made last, writing what it hears to `log`.
    explicit Watch(std::filesystem::path log)
        : log(std::move(log)),
          monitor({"sh", "-c",
                   "exec dbus-monitor --session destination=org.freedesktop.secrets >'" + this->log.string() + "'"}) {
        // The monitor announces itself on the bus before it listens; until then a call could pass unheard.
        for (int tries = 0; std::filesystem::file_size(this->log, error) == 0 || error; ++tries) {
            if (tries == 5000) throw std::runtime_error("the bus monitor did not start");
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    int Calls() const {
        std::ifstream heard(log);
        int calls = 0;
        for (std::string line; std::getline(heard, line);) calls += line.starts_with("method call");
        return calls;
    }

private:
    std::filesystem::path log;
    mutable std::error_code error;
    ChildProcess monitor;
};
