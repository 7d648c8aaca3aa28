#include "support/Journey.h"

#include "app/Game.h"
#include "core/Constants.h"
#include "core/boot/UIController.h"
#include "engine/http/Http.h"
#include "engine/runtime/Time.h"
#include "engine/storage/DataFolder.h"

namespace {

const Driver::Options& OnAWeekdayMorning(const Driver::Options& options) {
    std::tm morning{.tm_hour = 10, .tm_mday = 10, .tm_mon = 2, .tm_year = 127, .tm_isdst = -1};
    Time::SetVirtualWall(std::chrono::system_clock::from_time_t(std::mktime(&morning)));
    return options;
}

} // namespace

Journey::Journey(const Driver::Options& options)
    : server(std::make_unique<server::Server>(server::Options{.dataDir = folder / "server"})),
      network(server->Port()),
      port(server->Port()),
      driver(OnAWeekdayMorning(options)) {
    // Only now is the peer's address known, which the server must give out as its own.
    StopServer();
    StartServer();
    driver.Watch(network);
}

Journey::~Journey() = default;

void Journey::StopServer() {
    server.reset();
}

void Journey::StartServer() {
    server = std::make_unique<server::Server>(
        server::Options{.dataDir = folder / "server", .port = port, .publicUrl = network.Url(), .clock = Time::Wall});
}

void Journey::AddPlayer(server::BaseKind base, const std::string& grade) {
    server->AddPlayer({.username = Username, .password = Password, .grade = grade, .base = base});
    hasPlayer = true;
}

void Journey::Start(const Json& settings) {
    Json configuration = ParseJson(server->ClientConfiguration());
    configuration.update(settings);
    WriteFileAtomically(folder / "client.json", ToText(configuration));
    game = std::make_unique<Game>(Game::Options{.dataFolder = folder / "game", .configFile = folder / "client.json"});
    game->Start();
}

void Journey::Launch() {
    Start();
    if (!driver.WaitUntil([] { return UIController::current() == "MainMenu"; }))
        throw Driver::Failure("no sign-in view");
    driver.Wait(0.5f);
}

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
    driver.UntilGone("#LoadingScreen");
    driver.UntilGone("#SceneEnteringWindow");
    driver.Wait(0.5f);
}

void Journey::Play() {
    if (!hasPlayer) AddPlayer();
    Launch();
    SignIn();
}

Json Journey::Send(const std::string& method, const std::string& path, const std::string& credential,
                   const Json& body) {
    Http::Request request{.method = method, .url = fmt::format("http://127.0.0.1:{}/{}", port, path)};
    request.headers["Authorization"] = credential;
    request.headers["Content-Type"] = "application/json";
    if (!body.is_null()) request.body = ToText(body);
    const auto response = std::make_shared<std::optional<Http::Response>>();
    Http::Send(request, [response](const Http::Response& answer) { *response = answer; });
    if (!driver.WaitUntil([&] { return response->has_value(); }) || !(*response)->Succeeded())
        throw Driver::Failure(fmt::format("{} {} failed: {}", method, path, *response ? (*response)->body : ""));
    return ParseJson((*response)->body);
}

std::string Journey::FetchToken(const std::string& username, const std::string& password) {
    const std::string key = StringField(ParseJson(server->ClientConfiguration()), "platform_key");
    return StringField(Send("POST", "api-gateway/auth/player", key, {{"username", username}, {"password", password}}),
                       "token");
}

Json Journey::AskServer(const std::string& method, const std::string& path, const Json& body) {
    if (token.empty()) token = FetchToken(Username, Password);
    return Send(method, path, token, body);
}

void Journey::ChangeStoredBase(const Json& members) {
    AskServer("PUT", "scene/" + StringField(StoredBase(), "_id") + "?allowUnsafeUpdate=true", members);
}

Json Journey::StoredBase() const {
    return ParseJson(server->StoredBase(Username));
}

Json Journey::SavedBase() {
    driver.Wait(float(Constants::secondsBetweenSaves) + 1);
    return StoredBase();
}

void Journey::Snapshot(const std::string& name) {
    if (const char* shots = std::getenv("QUILLHAVEN_SHOTS"))
        driver.Shot(std::filesystem::path(shots) / (name + ".png"));
}
