#pragma once

#include "api/Player.h"
#include "core/GameRun.h"
#include "core/RegisterCore.h"
#include "core/Session.h"
#include "core/media/SoundManager.h"
#include "core/windows/UIManager.h"
#include "driver/Driver.h"
#include "engine/storage/DataFolder.h"
#include "state/ServerBoot.h"
#include "support/TempFolder.h"

/// The shared windows in a real game window, with no feature registered.
struct CoreFixture : testing::Test {
    CoreFixture() {
        DataFolder::Open(folder / "game");
        RegisterCore(ServerBoot(), &answers);
    }

    /// What the base is to the window manager: a scene that holds it, and somebody signed in.
    void EnterBase() {
        SignedIn().playerID = "p1";
        base = Object::Create("Base");
        base->Add<UIManager>(ServerBoot(), answers);
    }

    /// The player of a signed-in game, which this makes when there is none.
    Player::State& SignedIn() {
        if (!session) session.emplace();
        return session->Part<Player::State>();
    }

    /// Stands in for a feature's window.
    template <class Script = WindowScript>
    static void Offer(const std::string& name) {
        Templates::Register<Script>(name, "");
    }

    void Snapshot(const std::string& name) {
        driver.Wait(0.4f);
        if (const char* shots = std::getenv("QUILLHAVEN_SHOTS")) driver.Shot(fmt::format("{}/{}.png", shots, name));
    }

    /// What the game keeps for its run, such as the news pages of the catalogue; it outlasts the windows.
    GameRun run;
    /// What the features would answer for the windows; none, unless a test gives one.
    FeatureAnswers answers;
    TempFolder folder;
    Driver driver{{.width = 1280, .height = 720}};
    SoundDesk sound{ServerBoot()};
    Ref<Object> base;
    std::optional<Session> session;
};
