#include "app/Game.h"

#include "account/RegisterAccount.h"
#include "api/ServerBoot.h"
#include "app/MainScene.h"
#include "battle/RegisterBattle.h"
#include "core/Config.h"
#include "core/RegisterCore.h"
#include "core/notices/NotifAlertController.h"
#include "core/windows/UIManager.h"
#include "engine/platform/Platform.h"
#include "engine/runtime/Routine.h"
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
#include "state/GameRun.h"
#include "telemetry/RegisterTelemetry.h"
#include "tutorial/RegisterTutorial.h"
#include "tutorial/gates/FeatureGates.h"

namespace {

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
    if (QuestionManager::instance && !QuestionManager::instance->isSingle &&
        FeatureGates::HasFeatureUnlocked(FeatureGates::FEATURE::SEASONMENU))
        Challenges::IncrementStreakChallenges(streak);
}

/// Tiers are reached in the middle of reading. Their toasts wait until nothing covers the base.
Routine AnnounceTiers() {
    co_await WaitWhile([] { return UIManager::menuOpen || QuestionSession::IsShowingQuestionWindow(); });
    NotifAlertController::PlayQueue();
}

/// What the season hears of reading: a streak counts toward its challenges, and the tiers that it reaches are
/// announced once the question window has closed.
void ConnectReadingToTheSeason() {
    DataBaseManager::Events().OnGameClockUpdated.AddForever(CountStreak);
    QuestionSession::OnQuestionWindowClosed.AddForever([] {
        if (UIManager::instance) UIManager::instance->StartRoutine(AnnounceTiers());
    });
}

void RegisterTemplates() {
    RegisterCore(ServerBoot());
    RegisterAccount();
    RegisterScene();
    RegisterMainScene();
    RegisterQuestions();
    RegisterBattle();
    RegisterHud();
    RegisterRewards();
    RegisterProgression();
    ConnectReadingToTheSeason();
    RegisterTutorial();
    RegisterSocial();
}

} // namespace

void Game::OpenDataFolder(const Options& options) {
    DataFolder::Open(options.dataFolder.empty() ? DataFolder::Default("quillhaven") : options.dataFolder);
}

Game::Game(const Options& options) : run(std::make_unique<GameRun>()) {
    OpenDataFolder(options);
    if (options.configFile.empty()) {
        embeddedServer = std::make_unique<server::Server>(
            server::Options{.dataDir = DataFolder::Path() / "server", .clock = Time::Wall});
        Config::Load(embeddedServer->ClientConfiguration());
    } else {
        LoadConfigFile(options.configFile);
    }
    Log::OpenFile(DataFolder::Path() / "quillhaven.log");
    RegisterTelemetry();
    RegisterTemplates();
}

Game::~Game() = default;

void Game::Start() {
    Platform::StartWatching();
    Credentials::Open("Quillhaven");
    Scenes::Load("Splash");
}
