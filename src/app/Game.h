#pragma once

#include <filesystem>
#include <memory>
#include <vector>

class Owner;
class ReadingDesk;

class SoundDesk;

class GameRun;
namespace server {
class Server;
}

/// The game put together: its data folder, its services, and every template. Make it before the window, so that it
/// outlasts the last request, and start it once the window is there.
class Game {
public:
    struct Options {
        /// Empty: the user's XDG data folder.
        std::filesystem::path dataFolder;
        /// A server's client.json. Empty: the game runs a server of its own.
        std::filesystem::path configFile;
    };

    /// Throws, with one line for the user, when a folder or file will not do.
    explicit Game(const Options& options);
    ~Game();

    static void OpenDataFolder(const Options& options);

    /// Shows the splash, from which everything else follows.
    void Start();

private:
    /// First, so that it outlasts the server and whatever answers late.
    std::unique_ptr<GameRun> run;
    std::unique_ptr<server::Server> embeddedServer;
    std::unique_ptr<SoundDesk> sound;
    /// What the HUD asks of reading, and what the features answer for the foundation's windows, kept as long as the
    /// templates.
    std::unique_ptr<ReadingDesk> reading;
    std::vector<std::unique_ptr<Owner>> features;
};
