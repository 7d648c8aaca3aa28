#include "engine/text/Numbers.h"
#include "server/Server.h"
#include "support/DrivenGame.h"
#include "support/TempFolder.h"

#include <csignal>
#include <gmock/gmock.h>

using testing::HasSubstr;

namespace {

const std::string Username = "BraveOtter42";
const std::string Password = "flat-stone-7";

/// The game and the server as players run them: each a program of its own.
struct EndedBySignal : testing::Test {
    EndedBySignal() {
        server::AddPlayer({.dataDir = folder / "server"}, {.username = Username, .password = Password});
        start = ParseJson(server::Server({.dataDir = folder / "server"}).StoredBase(Username));
    }

    /// Until the server has ended.
    void Serve() {
        serving.emplace(std::vector<std::string>{Program("quillhaven-server"), "serve", "--data-dir", folder / "server",
                                                 "--port", "0"});
        EXPECT_THAT(serving->ReadLine(), HasSubstr("Serving at"));
    }

    /// A game of its own on the same data folder each time.
    std::unique_ptr<DrivenGame> SignIn() {
        auto game = std::make_unique<DrivenGame>(
            std::vector<std::string>{"--data-dir", folder / "game", "--config", folder / "server/client.json"});
        game->Do({"until #SignIn", "wait 0.5", "tap #Username", "type " + Username, "tap #Password", "type " + Password,
                  "tap #SignIn", "until #GameOverlayWindow", "wait 3"});
        return game;
    }

    /// Ends the server.
    Json StoredBase() {
        serving->Signal(SIGTERM);
        EXPECT_EQ(serving->Wait(), 0);
        return ParseJson(server::Server({.dataDir = folder / "server"}).StoredBase(Username));
    }

    TempFolder folder;
    Json start;
    std::optional<ChildProcess> serving;
};

TEST_F(EndedBySignal, NothingThatThePlayerWasShownIsLost) {
    Serve();
    const auto game = SignIn();
    game->Do({"tap #Read", "until #QuestionWindow", "answer right"});
    for (int answer = 2; answer <= 3; ++answer)
        game->Do({"tap #Button-Next", "until #QuestionWindow", "wait 0.2", "answer right"});
    // The starter base's Zodev Tree has grown for three hours, and is harvested.
    game->Do({"tap #Button-Close", "wait 1", "tap-cell 12 24", "wait 2"});
    const std::string gold = game->Control("Zodev").at("text");
    EXPECT_NE(gold, FormatN0(start.at("resources").at("intGold").get<int>()));
    // One more hour is earned, and the question window is still open when the game is told to end.
    game->Do({"tap #Read", "until #QuestionWindow", "answer right"});
    game->process.WriteLine("wait 1");
    game->process.Signal(SIGTERM);
    EXPECT_EQ(game->process.Wait(), 0);

    const auto again = SignIn();
    EXPECT_EQ(again->Control("Zodev").at("text"), gold);
    again->Do({"quit"});
    EXPECT_EQ(again->process.Wait(), 0);
    const Json stored = StoredBase();
    EXPECT_EQ(stored.at("gameClock"), start.at("gameClock").get<int>() + 4 * 60);
    EXPECT_EQ(FormatN0(stored.at("resources").at("intGold").get<int>()), gold);
}

} // namespace
