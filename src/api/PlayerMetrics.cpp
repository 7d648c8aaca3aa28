#include "api/PlayerMetrics.h"

#include "api/endpoints/PlayerMetricsAPI.h"
#include "engine/json/Records.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Time.h"
#include "engine/text/Numbers.h"
#include "net/Version.h"
#include "telemetry/AnalyticsController.h"

namespace Marrowbright::API {

namespace {

JsonCallback LogFailure(const char* message) {
    return [message](int status, const Json&) {
        if (status != 200) Log::Info("{}", message);
    };
}

} // namespace

PlayerMetrics::SessionLog PlayerMetrics::currentSession;
PlayerMetrics::QuestionLog PlayerMetrics::currentQuestion;

void PlayerMetrics::InitSession() {
    MainMenuLoadTime = LoginTime = AssetLoadTime = totalGameTimeOutOfFocus = 0;
    currentSession = {.gameVersion = Application::Version(), .timeOfDay = AnalyticsController::GetHomeOrSchoolString()};
}

void PlayerMetrics::InitQuestion() {
    currentQuestion = {};
}

void PlayerMetrics::SendSessionLog() {
    auto& log = currentSession;
    log.sessionSecs = RoundToInt(Time::RealSinceStartup() - totalGameTimeOutOfFocus - MainMenuLoadTime);
    log.menuSecs = RoundToInt(LoginTime - MainMenuLoadTime);
    log.assetLoadSecs = RoundToInt(AssetLoadTime - LoginTime);
    log.gameSecs = log.sessionSecs - log.assetLoadSecs - log.menuSecs;
    log.itemAssetV = Version::data.itemAssetBundleVersion;
    log.soundAssetV = Version::data.soundAssetBundleVersion;
    PlayerMetricsAPI::SendSessionLog(ToFlatJson(log), LogFailure("Error Sending Session Log"));
}

void PlayerMetrics::SendQuestionLog() {
    currentQuestion.questionSecs -= RoundToInt(std::exchange(totalQuestionTimeOutOfFocus, 0));
    currentQuestion.passageSecs -= RoundToInt(std::exchange(totalPassageTimeOutOfFocus, 0));
    PlayerMetricsAPI::SendQuestionLog(ToFlatJson(currentQuestion), LogFailure("Error Sending Question Log"));
    InitQuestion();
}

} // namespace Marrowbright::API
