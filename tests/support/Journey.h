#pragma once

#include "core/QHEventManger.h"
#include "driver/Driver.h"
#include "engine/json/Json.h"
#include "server/Server.h"
#include "support/ScriptedPeer.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

class Game;

/// The real game, headless and on virtual time, against the real server. All of its traffic passes `network`, where a
/// test can make requests fail, hang or lose their answer. The clock starts at ten on a weekday morning.
///
///     AddPlayer();
///     ChangeStoredBase({{"gold", 0}});
///     Play();
///     driver.Tap("Shop");
class Journey : public testing::Test {
protected:
    static constexpr const char* Username = "BraveOtter42";
    static constexpr const char* Password = "flat-stone-7";

    explicit Journey(const Driver::Options& options = {});
    ~Journey() override;

    void AddPlayer(server::BaseKind base = server::BaseKind::Starter, const std::string& grade = "3");
    /// Starts the game, and waits for the sign-in view.
    void Launch();
    /// Starts the game and no more. `settings` replace members of its configuration.
    void Start(const Json& settings = Json::object());
    /// From the sign-in view to the uncovered base.
    void SignIn(const std::string& username = Username, const std::string& password = Password);
    /// From a sign-in that is under way to the uncovered base.
    void AwaitBase();
    /// Listens to an event of every game signed in from now on, from the frame in which it is there, for as long as
    /// `owner` lives.
    template <auto event, class Callable>
    void Hear(Owner* owner, Callable listener) {
        driver.BeforeEachStep(owner->WhileAlive([owner, listener] {
            QHEventManger::StopListening<event>(owner);
            QHEventManger::Listen<event>(owner, listener);
        }));
    }
    /// Launches and signs in, as a player with the starter base unless one was added.
    void Play();
    /// Whether the game that signs in next leaves out the day's boxes, which would otherwise stand on the base of a
    /// first sign-in of the day.
    void KeepDailyBoxesAway(bool away = true) { boxesAway = away; }

    /// From the sign-in view to the first form for a child who plays "At Home" or "With My Class".
    void StartRegistration(const std::string& place);
    /// The forms for Wilhelmina K.'s name and the password.
    void GiveNameAndPassword();
    /// From the sign-in view through the forms of a child at home, to the choice of grade 3.
    void FillInAtHome();

    /// For what must outlast a restart: whether this is the first of two runs of the test, each in a process of its own
    /// on the same folder, so that nothing but the folder is left of the first. The second starts the first, with its
    /// server stopped meanwhile, and throws when that one fails.
    bool InFirstRun();
    /// The same, for a first run that ends by SIGKILL where it stands: nothing is saved on the way out.
    bool InRunThatIsKilled();

    /// Asks the server as the player, behind the game's back, to arrange or to check what it holds.
    Json AskServer(const std::string& method, const std::string& path, const Json& body = nullptr);
    /// The same, as another player of the server, whose password is `Password`.
    Json AskServerAs(const std::string& username, const std::string& method, const std::string& path,
                     const Json& body = nullptr);
    /// Replaces these members of the base on the server.
    void ChangeStoredBase(const Json& members);
    Json StoredBase() const;
    /// Lets the game run past its next periodic save.
    Json SavedBase();

    std::string FetchToken(const std::string& username, const std::string& password);
    void StopServer();
    void StartServer();

    /// Writes NAME.png to the folder that QUILLHAVEN_SHOTS names; without that variable it does nothing.
    void Snapshot(const std::string& name);
    /// Lets the screen settle, and takes a Snapshot.
    void Show(const std::string& name);

    TempFolder folder;
    /// Whose base AskServer() and StoredBase() are about.
    std::string player = Username;
    /// Made before the server, which gives out the peer's address as its own.
    ScriptedPeer network;
    std::unique_ptr<server::Server> server;

private:
    Json Send(const std::string& method, const std::string& path, const std::string& credential, const Json& body);

    std::uint16_t port = 0;
    bool hasPlayer = false;
    bool boxesAway = false;
    /// Hears of each game that a sign-in makes.
    Owner signIns;
    /// By player.
    std::map<std::string, std::string> tokens;
    /// Outlasts the driver, whose window takes the game's objects with it.
    std::unique_ptr<Game> game;

protected:
    Driver driver;
};
