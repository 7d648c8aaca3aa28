/*
 * Brings the game up in a fixed order: data folder, configuration, log, sound, telemetry, then the
 * templates of the features; Start later opens the first scene. Without a configuration file the
 * game creates its own server and loads the configuration that this server hands out.
 */
#include "app/Game.h"

#include "account/RegisterAccount.h"
#include "app/MainScene.h"
#include "battle/RegisterBattle.h"
#include "core/Config.h"
#include "core/GameRun.h"
#include "core/RegisterCore.h"
#include "core/media/SoundManager.h"
#include "engine/platform/Platform.h"
#include "engine/runtime/Scenes.h"
#include "engine/runtime/Time.h"
#include "engine/storage/Credentials.h"
#include "engine/storage/DataFolder.h"
#include "hud/RegisterHud.h"
#include "hud/RegisterRewards.h"
#include "progression/RegisterProgression.h"
#include "progression/season/Challenges.h"
#include "questions/QuestionManager.h"
#include "questions/QuestionSession.h"
#include "questions/RegisterQuestions.h"
#include "scene/RegisterScene.h"
#include "server/Server.h"
#include "social/RegisterSocial.h"
#include "state/DataBaseManager.h"
#include "state/FeatureGates.h"
#include "state/ServerBoot.h"
#include "telemetry/RegisterTelemetry.h"
#include "tutorial/RegisterTutorial.h"

namespace {

// Each failure reported here names the file. The check for "api" comes after loading, so the
// configuration is already in place when it throws.
void LoadConfigFile(const std::filesystem::path& file) {
    const auto text = ReadFile(file);
    if (!text) throw std::runtime_error(fmt::format("{} cannot be read", file.string()));
    try {
        Config::Load(*text);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
    }
    if (!Config::Get("api")) throw std::runtime_error(fmt::format("{} names no \"api\" address", file.string()));
}

void CountStreak(int streak) {
    // The instance may be null when a streak arrives, so it is tested before isSingle is read
    // through it.
    if (QuestionManager::instance && !QuestionManager::instance->isSingle &&
        FeatureGates::HasFeatureUnlocked(FeatureGates::FEATURE::SEASONMENU))
        Challenges::IncrementStreakChallenges(streak);
}

/// A streak of reading counts toward the season's challenges. (The tiers that reading reaches are announced by the
/// main scene, which holds the question session.)
void ConnectReadingToTheSeason() {
    // CountStreak is a free function, so this lasting subscription can't outlive an object.
    DataBaseManager::Events().OnGameClockUpdated.AddForever(CountStreak);
}

void RegisterTemplates(FeatureAnswers& answers, std::unique_ptr<ReadingDesk>& reading,
                       std::vector<std::unique_ptr<Owner>>& kept) {
    RegisterCore(ServerBoot(), &answers);
    RegisterAccount();
    RegisterScene();
    RegisterMainScene(answers);
    // Has to come before RegisterHud, which dereferences `reading`.
    reading = RegisterQuestions();
    RegisterBattle();
    RegisterHud(*reading, AddProgressionToHud);
    RegisterRewards(QuestionSession::ShouldShowRewardBox);
    // The returned owner goes into `kept`, as it would otherwise be destroyed at the end of this
    // statement.
    kept.push_back(RegisterProgression(answers));
    ConnectReadingToTheSeason();
    kept.push_back(RegisterTutorial(answers));
    RegisterSocial();
}

} // namespace

void Game::OpenDataFolder(const Options& options) {
    DataFolder::Open(options.dataFolder.empty() ? DataFolder::Default("quillhaven") : options.dataFolder);
}

Game::Game(const Options& options) : run(std::make_unique<GameRun>()) {
    // Comes first because the embedded server's folder and the log both lie below
    // DataFolder::Path().
    OpenDataFolder(options);
    if (options.configFile.empty()) {
        embeddedServer = std::make_unique<server::Server>(
            server::Options{.dataDir = DataFolder::Path() / "server", .clock = Time::Wall});
        Config::Load(embeddedServer->ClientConfiguration());
    } else {
        LoadConfigFile(options.configFile);
    }
    Log::OpenFile(DataFolder::Path() / "quillhaven.log");
    sound = std::make_unique<SoundDesk>(ServerBoot());
    RegisterTelemetry();
    // `reading` and `features` are filled through references, so what registration creates lives
    // on in the Game.
    RegisterTemplates(answers, reading, features);
}

Game::~Game() = default;

void Game::Start() {
    Platform::StartWatching();
    Credentials::Open("Quillhaven");
    Scenes::Load("Splash");
}
