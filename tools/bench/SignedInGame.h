#pragma once

#include "app/Game.h"
#include "bot/Bot.h"
#include "core/boot/UIController.h"
#include "driver/Driver.h"
#include "engine/storage/DataFolder.h"
#include "server/Server.h"

#include <unistd.h>

/// The real game against the real server, with a new player's base on screen.
class SignedInGame {
public:
    /// `prepare` may change the player's base on the server before the game signs in.
    explicit SignedInGame(server::BaseKind base, const Driver::Options& options = {},
                          const std::function<void(server::Bot&)>& prepare = {})
        : server({.dataDir = folder.path / "server"}),
          game({.dataFolder = folder.path / "game", .configFile = WriteConfiguration()}),
          driver(options) {
        server.AddPlayer({.username = Username, .password = Password, .base = base});
        server::Bot bot(server.ClientConfiguration());
        bot.SignIn(Username, Password);
        if (prepare) prepare(bot);
        game.Start();
        if (driver.WaitUntil([] { return UIController::current() == "MainMenu"; })) UIController::Login(bot.token);
        driver.Until("#Read");
        driver.UntilGone("#SceneEnteringWindow");
    }

private:
    static constexpr auto Username = "Bench";
    static constexpr auto Password = "flat-stone-7";

    struct Folder {
        ~Folder() { std::filesystem::remove_all(path); }
        std::filesystem::path path =
            std::filesystem::temp_directory_path() / fmt::format("quillhaven-game-bench-{}", getpid());
    };

    std::filesystem::path WriteConfiguration() const {
        WriteFileAtomically(folder.path / "client.json", server.ClientConfiguration());
        return folder.path / "client.json";
    }

    Folder folder;
    server::Server server;
    Game game;

public:
    Driver driver;
};
