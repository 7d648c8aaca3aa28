/*
 * Connects the game's foundation to telemetry at start-up. RegisterTelemetry installs one
 * PlayReports object, adds two analytics providers, starts the remote log and registers the survey
 * window. From then on a report made through PlayReports is forwarded by AnalyticsReports, either
 * to AnalyticsController, which knows the game's events, or straight to AnalyticsDispatcher. The
 * forwarding object holds no state of its own.
 */
#include "telemetry/RegisterTelemetry.h"

#include "core/PlayReports.h"
#include "engine/runtime/Templates.h"
#include "state/heroes/PlayerHeroData.h"
#include "telemetry/AnalyticsController.h"
#include "telemetry/AnalyticsDispatcher.h"
#include "telemetry/RemoteLogSetup.h"
#include "telemetry/providers/EngineAnalyticsProvider.h"
#include "telemetry/providers/GameMetricsProvider.h"
#include "telemetry/survey/SurveyPanel.h"

namespace {

/// Sends what the foundation reports as the game's analytics events.
class AnalyticsReports final : public PlayReports {
public:
    void ScreenVisited(const std::string& screen, const std::string& fromScreen) const override {
        AnalyticsController::ReportScreenVisit(screen, fromScreen);
    }
    void InfoScreenViewed(const std::string& screen) const override { AnalyticsController::InfoScreenViewed(screen); }
    void VideoClosed(bool forced) const override { AnalyticsController::CloseSinglePlayerVideo(forced); }
    void SaveFailed() const override { AnalyticsController::SaveError(); }
    void NoticeTapped(const std::string& kind, const std::string& reward) const override {
        AnalyticsController::ClickNotifAlert(kind, reward);
    }
    // Goes straight to the dispatcher, since the caller already supplies both the window and the
    // event key.
    void WindowEvent(const std::string& windowId, const std::string& key) const override {
        AnalyticsDispatcher::TrackWindowEvent(windowId, key);
    }

    void RequestFailed(const std::string& endpoint, const std::string& verb, int status) const override {
        AnalyticsController::EndpointFail(endpoint, verb, status);
    }
    // Sent with an empty event key, so only the severity and the problem text tell this error from
    // others.
    void TokenRefused(const std::string& problem) const override {
        AnalyticsDispatcher::SendErrorEvent("", Brimwold::Analytics::SeverityLevel::Error, problem);
    }

    // Failure is the only outcome reported from here, hence the fixed false; a successful sign-in
    // comes through SignedIn instead.
    void LoginFailed(const std::string& reason) const override { AnalyticsController::AttemptLogin(false, reason); }
    // The dispatcher learns the player and the environment only at this point, which is later than
    // the adding of the providers in RegisterTelemetry.
    void SignedIn(const std::string& playerId, Brimwold::EnvironmentTypes environment) const override {
        AnalyticsDispatcher::Initialize(playerId, environment);
    }
    void SignedOut(bool closing) const override { AnalyticsController::Logout(closing); }
    // The grade travels as the event's numeric value, not as a property. Whether a class code was
    // given is part of the key: true with grade 3 sends "RegisteredUser:HasClassCode:Grade" with
    // the value 3.
    void GradeChosen(bool withClassCode, float grade) const override {
        AnalyticsDispatcher::SendEvent(
            withClassCode ? "RegisteredUser:HasClassCode:Grade" : "RegisteredUser:NoClassCode:Grade", grade, {});
    }
    void ExperimentJoined(int experimentId, int groupId, const std::string& name) const override {
        AnalyticsController::RegisterExperimentSuperProperty(experimentId, groupId, name);
    }

    // The fixed key groups these failures under one name, and the varying part stays in the
    // message.
    void LearnerStatsFailed(const std::string& message) const override {
        AnalyticsDispatcher::SendErrorEvent("Update_Learner_Stats", Brimwold::Analytics::SeverityLevel::Error, message);
    }

    void RewardAcquired(const Reward& reward, bool singlePlayer, bool purchased) const override {
        AnalyticsController::AcquireReward(reward, singlePlayer, purchased);
    }
    void RewardUsed(const Reward& reward) const override { AnalyticsController::UseReward(reward); }
    void ItemEquipped(const std::string& itemId, const std::string& type, bool appliedToAll) const override {
        AnalyticsController::EquipItem(itemId, type, appliedToAll);
    }
    void ShardsChanged(int change) const override { AnalyticsController::ShardsUpdated(change); }
    // The amount is passed on unchanged here and in VUviroSpent; the direction lies in which of
    // the two methods is called, not in a sign that is added.
    void VUviroEarned(int amount, ResourceSourceTypes source, ResourceItemID item) const override {
        AnalyticsController::EarnVUviro(amount, source, item);
    }
    void VUviroSpent(int amount, ResourceSourceTypes source, ResourceItemID item) const override {
        AnalyticsController::SpendVUviro(amount, source, item);
    }
    // All three arguments are ints, so a changed order would still compile and would report the
    // wrong balances.
    void VevadaConverted(int vevadaCoins, int vUviro, int newVUviro) const override {
        AnalyticsController::ConvertedVUviro(vevadaCoins, vUviro, newVUviro);
    }
    void SeasonStarted(float seasonId) const override { AnalyticsController::SeasonStarted(seasonId); }
    void TimeBoostUsed(bool standard) const override { AnalyticsController::UseTimeBoost(standard); }
    void FriendRequestSent(const std::string& friendName) const override {
        AnalyticsController::SendFriendRequest(friendName);
    }
    // The bundle name becomes part of the event key, so each missing bundle counts as an event of
    // its own.
    void AssetMissing(const std::string& bundle) const override {
        AnalyticsDispatcher::SendEvent("AssetBundleLoadFailure:" + bundle);
    }

    // Copies the fields by name from the foundation's type to the telemetry type, which keeps the
    // foundation free of telemetry headers. Designated initialisers must follow the order in which
    // the target type declares its fields, so reordering that type breaks the build here.
    void HeroAccountLoaded(const HeroSpending& spending) const override {
        AnalyticsController::SyncHeroSuperProperties({.xpEarned = spending.xpEarned,
                                                      .currentXp = spending.currentXp,
                                                      .xpSpent = spending.xpSpent,
                                                      .rArozSpent = spending.rarozSpent,
                                                      .xpLvls = spending.xpLvls,
                                                      .rarozLvls = spending.rarozLvls});
    }
    // The Raroz cost has to come before the XP cost: UpgradeHero takes any nonzero first cost as a
    // purchase with Raroz, and a swap of the two ints would compile.
    void HeroUpgraded(int lvl, const std::string& name, int rarozSpent, int xpSpent) const override {
        AnalyticsController::UpgradeHero(lvl, name, rarozSpent, xpSpent);
    }
    // The type, the name and the spell type are all strings, so the compiler does not notice if
    // they change places.
    void HeroUnlocked(const std::string& type, int heroId, const std::string& name, const std::string& spellType,
                      int tier, int totalUnlocked) const override {
        AnalyticsController::UnlockHero(type, heroId, name, spellType, tier, totalUnlocked);
    }
    void HeroSeen(const std::string& type, int heroId, const std::string& name, const std::string& spellType,
                  int tier) const override {
        AnalyticsController::SeeHero(type, heroId, name, spellType, tier);
    }
    // An empty name is passed on as it is; EquipHero then drops the event.
    void HeroEquipped(const std::optional<std::string>& name, int replacedHeroId) const override {
        AnalyticsController::EquipHero(name, replacedHeroId);
    }
};

// Lives at namespace scope, so it stays valid for as long as reports can arrive during the run of
// the program.
const AnalyticsReports reports;

} // namespace

void RegisterTelemetry() {
    PlayReports::Use(reports);
    // Ownership of each provider moves to the dispatcher.
    AnalyticsDispatcher::AddProvider(std::make_unique<Brimwold::Analytics::EngineAnalyticsProvider>());
    AnalyticsDispatcher::AddProvider(std::make_unique<Brimwold::Analytics::GameMetricsProvider>());
    // Reads its address and key from the configuration at once, so a configuration loaded later
    // would leave remote logging off.
    RemoteLogSetup::Initialize();
    // The survey window is looked up by this name, so the text must match the one used to open it.
    Templates::Register<MainScene::Features::FeedbackSurvey::Presentation::SurveyPanel>(
        "FeedbackSurveyWindow", "telemetry/survey/SurveyPanel.qml");
}
