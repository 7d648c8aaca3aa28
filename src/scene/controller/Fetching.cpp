// The way from a sign-in, or from a battle, to a saved base in hand: the profile, the base, and the tutorial's detours.

#include "core/Session.h"
#include "scene/SceneManager.h"

#include "api/Attack.h"
#include "api/LoginChallenge.h"
#include "api/Player.h"
#include "api/PlayerVUviro.h"
#include "api/Scene.h"
#include "api/endpoints/SceneAPI.h"
#include "api/platform/UserAPI.h"
#include "core/Config.h"
#include "core/Session.h"
#include "core/boot/UIController.h"
#include "core/media/SoundManager.h"
#include "core/windows/UIManager.h"
#include "engine/runtime/Time.h"
#include "net/QuillhavenResponseProxy.h"
#include "scene/SceneItems.h"
#include "scene/grid/GroundManager.h"
#include "state/SceneState.h"
#include "state/TutorialState.h"
#include "state/heroes/HeroManager.h"
#include "telemetry/ABTesterController.h"
#include "telemetry/FeatureFlagController.h"
#include "telemetry/RemoteLogSetup.h"

#include <algorithm>

namespace {

constexpr auto PlayerLoadError = "Error Loading Player. Please try again.";
// The longest that the tutorial's start waits for remote settings before going on without them.
constexpr float SecondsForRemoteSettings = 3;

/// Binds an answer to the scene, and drops it when the player has left meanwhile.
template <class Callback>
auto WhileSignedIn(Callback callback) {
    return SceneManager::instance->WhileAlive([callback](const auto&... answer) {
        // The flag is read when the answer arrives, not when the request goes out, because the
        // player may leave in between. LoadUserScene clears it before each new load.
        if (!SceneManager::instance->logout) callback(answer...);
    });
}

void PlayLoadingMusic() {
    SoundManager::StopAllSounds();
    SoundManager::PlayMusic(SoundCollection::LoadScreen, true, 0.1f);
}

void GrantDailyGifts() {
    // Up to step 4 of the tutorial there are neither boxes nor a login reward; from step 5 on both
    // are given.
    if (Player::IsInTutorial() && Player::GetTutorialStep() <= 4) return;
    SceneItems::Live().PlaceDailyRewardBoxes();
    // Reading the flag also clears it, so coming home from a battle does not earn the day's reward
    // again while it stays cleared.
    if (auto* player = Player::Edit(); player && std::exchange(player->firstGetMeOfSession, false))
        LoginChallenge::EarnTodaysReward(true);
}

// The last stage for both ordinary players and those in the tutorial. The base has to be loaded
// first, since the gifts and the off-map buildings are placed into that scene.
void HandleSceneLoad(bool alreadyLoggedIn) {
    Log::Info("Handling Scene Load");
    UIController::SetLoadingText("Entering your haven...");
    PlayLoadingMusic();
    SceneManager::LoadFromSceneData(Scene::Read().sceneData);

    Player::GetShopRewards();
    GrantDailyGifts();
    SceneManager::PlaceOffMapBuildings();
    PlayerVUviro::GetRArozData();
    HeroManager::GetPlayerHeroData([](const PlayerHeroData&) { Log::Info("Got Player Hero Data"); }, true);
    // A player who was already signed in is coming back and only needs fresh notices. For a new
    // sign-in, success is reported here, once the base has loaded, and not when the profile
    // arrived.
    if (alreadyLoggedIn) {
        SceneManager::UpdateAttacksAndDefenses();
        SceneManager::UpdateFriendReqAlert();
    } else {
        AnalyticsController::AttemptLogin(true);
    }
    SceneManager::ShowUsernameChangePopup();
    SceneManager::Raise<&BaseEvents::OnHomeLoaded>(alreadyLoggedIn);
}

void StartTutorial(const std::string& variant, bool alreadyLoggedIn) {
    // The tutorial is given its step before the scene loads, so that code run during the load sees
    // the right one.
    if (BaseTutorial* tutorial = SceneManager::instance->tutorial.get()) tutorial->SetStep(Player::GetTutorialStep());
    HandleSceneLoad(alreadyLoggedIn);
    // A tutorial that is already running by now must not be opened a second time.
    if (SceneManager::TutorialRunning()) return;
    if (BaseTutorial* tutorial = SceneManager::instance->tutorial.get()) tutorial->Open(variant);
    // "head 0" serves as the sign that the default items have been granted, so they are added only
    // once.
    if (std::ranges::count(SceneManager::GetPurchasedAvatarItems(), "head 0") == 0) SceneManager::AddDefaultRewards();
    SceneManager::ShowUsernameChangePopup();
}

Routine InitTutorial(bool alreadyLoggedIn) {
    const double deadline = Time::Now() + SecondsForRemoteSettings;
    // Waits for the remote settings, but no longer than the deadline: starting at second 10, it
    // goes on by about second 13. A slow or failed fetch therefore cannot hold up a new player for
    // good.
    co_await WaitUntil([deadline] { return ABTesterController::RemoteSettingsLoaded() || Time::Now() >= deadline; });
    co_await WaitSeconds(0.1f);
    const auto start = [alreadyLoggedIn](const std::string& variant) {
        UIController::SetLoadingText("Imagining your haven...");
        // The capture copies the variant, which is only a reference here and may be gone by the
        // time the heroes arrive. The tutorial opens only after that answer.
        HeroManager::GetAllHeroes(WhileSignedIn([=](const auto&) { StartTutorial(variant, alreadyLoggedIn); }));
    };
    ABTesterController::ChooseTutorialVariant(Player::GetTutorialStep(), WhileSignedIn(start));
}

void RestartOutdatedTutorial(int version) {
    SceneAPI::ResetPlayerToDefaultScene(version, WhileSignedIn([version](int status, const std::string&) {
                                            if (status != 200) return SceneManager::Logout(false, PlayerLoadError);
                                            // Brings the profile in hand into line with the reset
                                            // before the whole load starts over. Any status but
                                            // 200 signs the player out, without sending the base.
                                            if (auto* profile = Player::EditProfile()) {
                                                profile->tutorialVersion = version;
                                                profile->tutorialStep = 1;
                                            }
                                            SceneManager::LoadUserScene();
                                        }));
}

void OnSceneGetCallback(bool success, int status, bool alreadyLoggedIn) {
    const BaseTutorial* tutorial = SceneManager::instance->tutorial.get();
    // Checked before the result of the fetch, because a base from another tutorial version is
    // about to be replaced and need not have loaded properly.
    if (Player::IsInTutorial() && tutorial && Player::GetTutorialVersion() != tutorial->Version())
        return RestartOutdatedTutorial(tutorial->Version());

    // The order matters: the buildings can be verified only once there is scene data to read.
    if (!success || !Scene::Read().sceneData || !Scene::Read().sceneData->VerifyBuildings()) {
        // Coming home is not a sign-in, so only a first load is reported as a failed login.
        if (!alreadyLoggedIn) AnalyticsController::AttemptLogin(false, "Error Loading Scene");
        AnalyticsController::SceneRequestError(status);
        SceneManager::Logout(false, "Error Loading Scene. Please try again.");
    } else if (Player::IsInTutorial()) {
        SceneManager::instance->StartRoutine(InitTutorial(alreadyLoggedIn));
    } else {
        UIController::SetLoadingText("Imagining your haven...");
        HandleSceneLoad(alreadyLoggedIn);
    }
}

void HandlePlayerLoad(bool success, int status, bool alreadyLoggedIn) {
    if (!success) {
        AnalyticsController::PlayerRequestError(status);
        SceneManager::Logout(false, PlayerLoadError);
        if (!alreadyLoggedIn) AnalyticsController::AttemptLogin(false, "Error Loading Player");
        return;
    }
    SceneManager::instance->StartRoutine(FeatureFlagController::FetchFeatureFlags());
    // The base is asked for only after the profile has loaded, since its handler reads the
    // tutorial step and version from there.
    Scene::GetScene(WhileSignedIn([=](bool got, int answer) { OnSceneGetCallback(got, answer, alreadyLoggedIn); }));
    ABTesterController::LoadTutorialTag();
    RemoteLogSetup::SetPlayerData(Player::Read().playerID, std::to_string(Player::GetEducationUserId()));
    Player::UpdateLearnerData();
    // Tells the listeners that a profile is in hand. This happens on each successful load, so they
    // must cope with being called more than once per sign-in.
    SceneManager::instance->OnPlayerInitEvent.Raise();
}

} // namespace

void SceneManager::EnterNormalMode() {
    UIController::SetLoadingText("Dreaming the Quillhaven...");
    if (auto* counters = Session::CurrentPart<SceneState>()) counters->InitDefaults();
    UIController::SetLoadingText("Entering the Quillhaven...");
    UIManager::CloseAllWindows();
    UIManager::ShowSceneEnteringWindow();
    GroundManager::instance->RemoveNonPlaceableTiles();
    // Set after InitDefaults, so the mode does not depend on the defaults, and before the base
    // loads: in any other mode ModifySceneRules and CountCapacities ignore the buildings.
    if (auto* counters = Session::CurrentPart<SceneState>()) counters->gameMode = Common::GameMode::NORMAL;
    if (GuidanceState* guidance = Session::CurrentPart<GuidanceState>()) guidance->DisableClose = false;
    SoundManager::WipeCache();
    LoadUserScene();
    // Means that the way home has begun. OnHomeLoaded is the event for a base that is in place.
    Raise<&BaseEvents::OnReturningHome>();
}

void SceneManager::LoadUserScene() {
    // Must be cleared before the requests below, or WhileSignedIn would drop their answers after
    // an earlier logout.
    if (instance) instance->logout = false;
    Attack::ClearLogs();
    ClearScene();
    UIController::SetLoadingText("Finding your haven...");
    Brimwold::User::UserAPI::GetInstance()->Init(Config::GetSelectedEnvionment(),
                                                 QuillhavenResponseProxy::GetInstance());
    // Read before Player::Init, which may change it. The value is handed along the whole chain to
    // tell a return home from a new sign-in.
    const bool alreadyLoggedIn = Player::Read().loggedIn;
    Player::Init(WhileSignedIn([=](bool success, int status) { HandlePlayerLoad(success, status, alreadyLoggedIn); }));
}

// Loads a tutorial scene that is already in hand, without fetching profile or base. A missing
// scene, or one whose buildings do not verify, ends in a logout.
void SceneManager::HandleTutorialSceneLoad(std::shared_ptr<SceneData> tutScene) {
    if (!tutScene || !tutScene->VerifyBuildings()) {
        AnalyticsController::AttemptLogin(false, "Error loading tutorial");
        return Logout(false, "Error Loading Tutorial Scene. Please try again.");
    }
    // Scene keeps its own share of the data. This has to come before the move further down, which
    // leaves tutScene empty.
    if (auto* kept = Scene::Edit()) kept->sceneData = tutScene;
    UIController::SetLoadingText("Entering Vuzad's haven 1...");
    // Without its music the haven is still worth entering.
    try {
        SoundManager::StopAllSounds();
        UIController::SetLoadingText(fmt::format("Entering Vuzad's haven 2... {}", SoundCollection::LoadScreen));
        SoundManager::PlayMusic(SoundCollection::LoadScreen, true, 0.1f);
    } catch (const std::exception& error) {
        UIController::SetLoadingErrorText(error.what());
    }
    UIController::SetLoadingText("Entering Vuzad's haven 3...");
    LoadFromSceneData(std::move(tutScene));
    AnalyticsController::AttemptLogin(true);
}
