#include "telemetry/AnalyticsController.h"

#include "api/Player.h"
#include "core/Config.h"
#include "core/SchoolHours.h"
#include "core/Session.h"
#include "engine/json/Json.h"
#include "engine/platform/Platform.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Log.h"
#include "engine/text/EnumNames.h"
#include "state/ExperimentFlags.h"
#include "state/heroes/PlayerHeroData.h"
#include "telemetry/FeatureFlagController.h"
#include "telemetry/Pseudonym.h"
#include "telemetry/RemoteLogSetup.h"
#include "telemetry/Slackbot.h"
#include "telemetry/providers/GameMetrics.h"
#include "telemetry/providers/UserProfile.h"

// The roads that events take, and the events of the session, of screens and of other players. Those of the economy are
// in EconomyEvents.cpp and those of play in PlayEvents.cpp.

void AnalyticsController::EventTrack(Text name, const Properties& properties) {
    AnalyticsDispatcher::SendEvent(name, properties);
}

void AnalyticsController::TrackProgressionEvent(Brimwold::Analytics::ProgressionEventType type, Text name,
                                                const Properties& properties) {
    AnalyticsDispatcher::SendProgressionEvent(type, name, properties);
}

std::string AnalyticsController::GetHomeOrSchoolString() {
    return HomeOrSchool();
}

bool AnalyticsController::GetDayTime() {
    return IsDayTime();
}

void AnalyticsController::AttemptLogin(bool wasSuccessful, Text errorMessage) {
    const std::string method = Player::GetLoginMethod();
    Properties properties{{"loginMethod", method}, {"wasSuccessful", wasSuccessful}};
    if (!errorMessage.empty()) properties["errorMessage"] = errorMessage;
    EventTrack((wasSuccessful ? "Log_in:" : "Log_in_Failed:") + method, properties);
}

void AnalyticsController::Logout(bool closeApp) {
    EventTrack("Log_out", {});
    if (closeApp) return;
    AnalyticsDispatcher::ForgetUser();
    GameMetrics::EndSession();
    UserProfile::Forget();
    RemoteLogSetup::ClearPlayerData();
    if (auto* flags = Session::CurrentPart<ExperimentFlags>()) flags->values.clear();
    FeatureFlagController::Forget();
}

void AnalyticsController::UserRegister(Text playerId, bool hasClassCode, Text classCode) {
    Properties properties{{"registeredMethod", hasClassCode ? "Class Code" : "Parent Email"},
                          {"playerID", playerId},
                          {"username", playerId},
                          {"hasParentEmail", !hasClassCode}};
    if (hasClassCode) properties["classCode"] = Pseudonym(classCode);
    EventTrack("Registered", properties);
}

void AnalyticsController::SaveError() {
    EventTrack("Save_Error", {});
}

void AnalyticsController::EndpointFail(Text endpointName, Text requestMethod, int errorCode) {
    EventTrack("APIFail", {{"endpointName", endpointName}, {"requestMethod", requestMethod}, {"ErrorCode", errorCode}});
}

void AnalyticsController::TrackError(Text errorMessage) {
    EventTrack("Caught_Network_Error", {{"error", errorMessage}});
}

void AnalyticsController::PlayerRequestError(int status) {
    EventTrack("Error_Playe_Load", {{"status", status}});
}

void AnalyticsController::SceneRequestError(int status) {
    EventTrack("Error_Scene_Load", {{"status", status}});
}

void AnalyticsController::FailParentGate() {
    EventTrack("Fail_Parent_Gate", {});
}

void AnalyticsController::PassParentGate() {
    EventTrack("Pass_Parent_Gate");
}

void AnalyticsController::ReportScreenVisit(Text screenName, Text /*fromScreen*/) {
    EventTrack("Screen_Visit", {{"ScreenID", screenName}});
}

void AnalyticsController::InfoScreenViewed(Text screenName) {
    EventTrack("Info_Screen_Viewed", {{"ScreenID", screenName}});
}

void AnalyticsController::VideoStarted() {
    EventTrack("Video_Started", {});
}

void AnalyticsController::CloseSinglePlayerVideo(bool forced) {
    EventTrack("Watch_SP_Video", {{"forceClose", forced}});
}

void AnalyticsController::ClickGiveFeedback() {
    EventTrack("Open_Feedback_Form", {});
}

void AnalyticsController::ClickNotifAlert(Text type, Text name) {
    EventTrack("Click Notif Alert", {{"type", type}, {"name", name}});
}

void AnalyticsController::SendFriendRequest(Text friendName) {
    EventTrack("Friend_Request", {{"friendUsername", Pseudonym(friendName)}});
}

void AnalyticsController::AcceptFriendRequest(Text friendName) {
    EventTrack("Friend_Accept", {{"friendUsername", Pseudonym(friendName)}});
}

void AnalyticsController::CreateClan(Text name, Text clanId) {
    EventTrack("QuillTeam_Create", {{"quillTeamName", name}, {"quillTeamID", clanId}});
}

void AnalyticsController::JoinClan(Text joinMethod, Text clanId) {
    EventTrack("QuillTeam_Join", {{"howJoined", joinMethod}, {"quillTeamID", clanId}});
}

void AnalyticsController::RequestJoinClan(Text clanId) {
    EventTrack("QuillTeam_Ask", {{"quillTeamID", clanId}});
}

void AnalyticsController::SendClanInvite(Text clanId, Text invitee) {
    EventTrack("QuillTeam_Invite", {{"quillTeamID", clanId}, {"invitee", Pseudonym(invitee)}});
}

void AnalyticsController::LeaveClan(Text name) {
    EventTrack("QuillTeam_Leave", {{"quillTeamID", name}});
}

void AnalyticsController::JoinedClass(Text classCode, bool success, bool fromSettings) {
    EventTrack("Joined_Class", {{"enteredClassCode", Pseudonym(classCode)},
                                {"wasSuccessful", success},
                                {"triggerLocation", fromSettings ? "Settings Menu" : "Player Menu"}});
}

void AnalyticsController::SetProfileProperty(Text key, const Properties& value) {
    UserProfile::Set(key, value);
}

void AnalyticsController::SetFriendData(int requestsReceived, int requestsSent, int friendCount) {
    SetProfileProperty("requestsReceived", requestsReceived);
    SetProfileProperty("requestsSent", requestsSent);
    SetProfileProperty("friendCount", friendCount);
}

void AnalyticsController::IncrementStreak(int streak) {
    UserProfile::Increment(fmt::format("{} Streaks", streak));
}

void AnalyticsController::SyncHeroSuperProperties(const PlayerHeroData& heroData) {
    UserProfile::Register({{"xpSpent", heroData.xpSpent},
                           {"xpLvls", heroData.xpLvls},
                           {"xpEarned", heroData.xpEarned},
                           {"rarozLvls", heroData.rarozLvls},
                           {"rarozSpent", heroData.rArozSpent},
                           {"currentXp", heroData.currentXp}});
}

void AnalyticsController::RegisterExperimentSuperProperty(int experimentId, int groupId, Text name) {
    const std::string key = fmt::format("exp-{}-{}", experimentId, name);
    Log::Info("Setting Experiment Key: {}-- Group: {}", key, groupId);
    UserProfile::Register({{key, groupId}});
}

void AnalyticsController::SendSlackNotification(Text channel, Text botName, Text token, Text msg) {
    Slackbot::Send(channel, botName, token,
                   fmt::format("{} - Env: {} | Platform: {} | Version {}", msg, EnumName(Config::BuildConfig()),
                               Platform::Name(), Application::Version()));
}

void AnalyticsController::ReportQuestionNotLoaded(Text educationUserId, Text errorMsg) {
    const Slackbot::Bot& bot = Slackbot::QuestionErrors;
    SendSlackNotification(bot.channel, bot.name, bot.Token(), educationUserId + " " + errorMsg);
}
