#pragma once

#include "app/Game.h"
#include "bench/Timing.h"
#include "bot/Bot.h"
#include "core/Config.h"
#include "core/boot/UIController.h"
#include "core/windows/UIManager.h"
#include "driver/Driver.h"
#include "engine/storage/DataFolder.h"
#include "server/Server.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

/// The real game against the real server, with a new player's base on screen.
class SignedInGame {
public:
    /// `prepare` may change the player's base on the server before the game signs in.
    explicit SignedInGame(server::BaseKind base, const Driver::Options& options = {},
                          const std::function<void(server::Bot&)>& prepare = {})
        : server({.dataDir = folder.path / "server"}),
          game({.dataFolder = folder.path / "game", .configFile = WriteConfiguration()}),
          driver(AsConfigured(options)) {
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

    /// A real window draws as the game's own would.
    static Driver::Options AsConfigured(Driver::Options options) {
        options.renderer = Config::Get("renderer");
        return options;
    }

    std::filesystem::path WriteConfiguration() const {
        WriteFileAtomically(folder.path / "client.json", server.ClientConfiguration());
        return folder.path / "client.json";
    }

    Folder folder;
    server::Server server;
    Game game;

public:
    Driver driver;

    /// Opens a window `openings` times from a base with nothing else open, each time stepping the game until `opened`
    /// holds, and reports the first, median and longest time in `state`.
    void TimeOpenings(benchmark::State& state, int openings, const std::function<void()>& open,
                      const std::function<bool()>& opened, const char* failure) {
        std::vector<double> times;
        for (int opening = 0; opening < openings; ++opening) {
            driver.Wait(1);
            UIManager::CloseAllMenus();
            driver.Wait(0.5f);
            const auto start = Clock::now();
            open();
            while (!opened()) {
                if (MillisecondsSince(start) > 5000) throw std::runtime_error(failure);
                driver.Step();
            }
            times.push_back(MillisecondsSince(start));
        }
        state.counters["first_ms"] = times.front();
        state.counters["median_ms"] = Percentile(times, 50);
        state.counters["max_ms"] = Percentile(times, 100);
    }
};
