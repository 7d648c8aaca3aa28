/*
 * Runs a whole game against a real server within one test, with a network in between that the
 * game's requests pass through. The constructor starts the server; Play then adds a player if
 * there is none, launches the game and signs in. The helpers that ask or change the server go to
 * its port directly, past the network. Tests about restarts run themselves again in a second
 * process on the same folder, which is why the server can be stopped and started.
 */
#include "support/Journey.h"

#include "api/Player.h"
#include "app/Game.h"
#include "core/Session.h"
#include "core/boot/UIController.h"
#include "engine/http/Http.h"
#include "engine/runtime/Time.h"
#include "engine/storage/DataFolder.h"
#include "scene/SceneItems.h"
#include "support/ChildProcess.h"

namespace {

/// Set in the first run of a test that runs twice, to the folder of the second.
constexpr auto FirstRunFolder = "QUILLHAVEN_FIRST_RUN";

// The process started by InFirstRun or InRunThatIsKilled works in its parent's folder, so what it
// leaves behind is there for the second run.
TempFolder FolderOfThisRun() {
    if (const char* borrowed = std::getenv(FirstRunFolder)) return TempFolder(std::filesystem::path(borrowed));
    return TempFolder();
}

// Hands the options through unchanged. It is called in the driver's initializer so that the clock
// is set before the driver is built.
const Driver::Options& OnAWeekdayMorning(const Driver::Options& options) {
    // Months count from zero, so 2 is March, and the day is a Wednesday. An unknown daylight
    // saving flag leaves that choice to mktime.
    std::tm morning{.tm_hour = 10, .tm_mday = 10, .tm_mon = 2, .tm_year = 127, .tm_isdst = -1};
    Time::SetVirtualWall(std::chrono::system_clock::from_time_t(std::mktime(&morning)));
    return options;
}

} // namespace

Journey::Journey(const Driver::Options& options) : folder(FolderOfThisRun()), driver(OnAWeekdayMorning(options)) {
    StartServer();
    driver.Watch(network);
}

Journey::~Journey() = default;

void Journey::StopServer() {
    server.reset();
}

void Journey::StartServer() {
    // On a port of its own each time: a port given up may be taken by another test before it is asked for again.
    server = std::make_unique<server::Server>(
        server::Options{.dataDir = folder / "server", .publicUrl = network.Url(), .clock = Time::Wall});
    port = server->Port();
    // The server gives out the network's address as its own, so a new port only has to be made
    // known here.
    network.ForwardTo(port);
}

void Journey::AddPlayer(server::BaseKind base, const std::string& grade) {
    server->AddPlayer({.username = Username, .password = Password, .grade = grade, .base = base});
    // Keeps Play from adding a second player over one that the test chose itself.
    hasPlayer = true;
}

void Journey::Start(const Json& settings) {
    Json configuration = ParseJson(server->ClientConfiguration());
    // The test's settings win over the server's members of the same name.
    configuration.update(settings);
    WriteFileAtomically(folder / "client.json", ToText(configuration));
    game = std::make_unique<Game>(Game::Options{.dataFolder = folder / "game", .configFile = folder / "client.json"});
    // Each game's sign-ins are its own run's, so every game that this starts is heard afresh.
    Player::OnSessionMade().Add(&signIns, [this] {
        // The wish holds for one sign-in only; the exchange clears it.
        if (std::exchange(boxesAway, false)) SceneItems::ForgoDailyBoxes();
    });
    game->Start();
}

void Journey::Launch() {
    Start();
    if (!driver.WaitUntil([] { return UIController::current() == "MainMenu"; }))
        throw Driver::Failure("no sign-in view");
    driver.Wait(0.5f);
}

// The fields are filled only once the loading screen has gone. Returns when the base can be
// played, and throws if it is not reached.
void Journey::SignIn(const std::string& username, const std::string& password) {
    driver.Until("#SignIn");
    driver.UntilGone("#LoadingScreen");
    driver.Fill("#Username", username);
    driver.Fill("#Password", password);
    driver.Tap("#SignIn");
    AwaitBase();
}

void Journey::AwaitBase() {
    if (!driver.WaitUntil([] { return UIController::current() == "MainScene"; }))
        throw Driver::Failure(fmt::format("the base was not entered; on screen: {}", fmt::join(driver.Texts(), " | ")));
    // The scene is current before its covering windows have gone, and a tap made too early would
    // land on them.
    driver.UntilGone("#LoadingScreen");
    driver.UntilGone("#SceneEnteringWindow");
    driver.Wait(0.5f);
}

void Journey::Play() {
    if (!hasPlayer) AddPlayer();
    Launch();
    SignIn();
}

void Journey::StartRegistration(const std::string& place) {
    driver.Until("#SignIn");
    driver.UntilGone("#LoadingScreen");
    driver.Tap("New Player");
    Show("account-type");
    driver.Tap(place);
}

void Journey::GiveNameAndPassword() {
    driver.Fill("#input-firstname", "Wilhelmina");
    driver.Fill("#input-initial", "Kay");
    Show("name");
    driver.Tap("Next");
    driver.Fill("#new-password", Password);
    driver.Fill("#confirm-password", Password);
    Show("password");
    driver.Tap("Next");
}

void Journey::FillInAtHome() {
    StartRegistration("At Home");
    driver.Fill("#input-parent-email", "mum@home.test");
    Show("parent-email");
    driver.Tap("Next");
    GiveNameAndPassword();
    driver.Tap("#grade-3");
}

// True in the child process, which should play the first part and end; false in the parent, which
// goes on from what that left. The server is stopped in between because both processes keep its
// data in the same folder.
bool Journey::InFirstRun() {
    if (std::getenv(FirstRunFolder)) return true;
    StopServer();
    if (RunThisTestAgain({fmt::format("{}={}", FirstRunFolder, folder.Path().string())}) != 0)
        throw Driver::Failure("the first run failed");
    StartServer();
    return false;
}

bool Journey::InRunThatIsKilled() {
    if (std::getenv(FirstRunFolder)) return true;
    StopServer();
    // A run that fails before its kill exits with a status of its own.
    if (RunThisTestAgain({fmt::format("{}={}", FirstRunFolder, folder.Path().string())}) != -1)
        throw Driver::Failure("the first run was not killed");
    StartServer();
    return false;
}

Json Journey::Send(const std::string& method, const std::string& path, const std::string& credential,
                   const Json& body) {
    Http::Request request{.method = method, .url = fmt::format("http://127.0.0.1:{}/{}", port, path)};
    request.headers["Authorization"] = credential;
    request.headers["Content-Type"] = "application/json";
    if (!body.is_null()) request.body = ToText(body);
    // The slot is shared with the callback because an answer may still come after the wait has
    // given up and thrown.
    const auto response = std::make_shared<std::optional<Http::Response>>();
    Http::Send(request, [response](const Http::Response& answer) { *response = answer; });
    // The answer is looked into only after the wait has found one. A refusal throws just like
    // silence.
    if (!driver.WaitUntil([&] { return response->has_value(); }) || !(*response)->Succeeded())
        throw Driver::Failure(fmt::format("{} {} failed: {}", method, path, *response ? (*response)->body : ""));
    return ParseJson((*response)->body);
}

std::string Journey::FetchToken(const std::string& username, const std::string& password) {
    // Signing in takes the platform's key as its credential, while other requests take the
    // player's token.
    const std::string key = StringField(ParseJson(server->ClientConfiguration()), "platform_key");
    return StringField(Send("POST", "api-gateway/auth/player", key, {{"username", username}, {"password", password}}),
                       "token");
}

Json Journey::AskServer(const std::string& method, const std::string& path, const Json& body) {
    // The reference fills the cache in place, so each player signs in once and later requests
    // reuse the token.
    std::string& token = tokens[player];
    if (token.empty()) token = FetchToken(player, Password);
    return Send(method, path, token, body);
}

Json Journey::AskServerAs(const std::string& username, const std::string& method, const std::string& path,
                          const Json& body) {
    // Signs in anew on each call and leaves the cache alone. The player must have been added with
    // the common Password.
    return Send(method, path, FetchToken(username, Password), body);
}

void Journey::ChangeStoredBase(const Json& members) {
    // The id is read from the stored base, so the player must already be on the server.
    AskServer("PUT", "scene/" + StringField(StoredBase(), "_id") + "?allowUnsafeUpdate=true", members);
}

Json Journey::StoredBase() const {
    return ParseJson(server->StoredBase(player));
}

Json Journey::SavedBase() {
    // One second more than the time between saves, so that a change made just before has been
    // sent.
    driver.Wait(float(Session::CurrentRules().secondsBetweenSaves) + 1);
    return StoredBase();
}

void Journey::Show(const std::string& name) {
    // Lets the view settle. The wait happens whether or not pictures are taken, so the timing of a
    // test is the same either way.
    driver.Wait(0.3f);
    Snapshot(name);
}

void Journey::Snapshot(const std::string& name) {
    // Pictures are written only when the variable names a folder for them.
    if (const char* shots = std::getenv("QUILLHAVEN_SHOTS"))
        driver.Shot(std::filesystem::path(shots) / (name + ".png"));
}
