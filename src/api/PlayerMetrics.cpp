/*
 * Turns recorded moments of a run into seconds and posts them as flat JSON logs. The session
 * figures are worked out on a copy when the log is sent, while a question's figures are corrected
 * in place and then cleared for the next question. The run is reached through the boot scene and
 * the question through the signed-in session, so either can be absent.
 */
#include "api/PlayerMetrics.h"

#include "api/endpoints/PlayerMetricsAPI.h"
#include "core/SchoolHours.h"
#include "core/Session.h"
#include "core/boot/UIController.h"
#include "engine/json/Records.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Time.h"
#include "engine/text/Numbers.h"
#include "net/Version.h"

namespace Marrowbright::API {

namespace {

// The reply handler keeps only the pointer, so `message` must outlive the request, as a string
// literal does.
JsonCallback LogFailure(const char* message) {
    return [message](int status, const Json&) {
        if (status != 200) Log::Info("{}", message);
    };
}

} // namespace

PlayLogs::Run* PlayerMetrics::Run() {
    return UIController::PlayRun();
}

PlayLogs::Question* PlayerMetrics::Question() {
    return Session::CurrentPart<PlayLogs::Question>();
}

PlayerMetrics::QuestionLog* PlayerMetrics::CurrentQuestion() {
    auto* question = Question();
    return question ? &question->currentQuestion : nullptr;
}

void PlayerMetrics::InitSession() {
    auto* run = Run();
    if (!run) return;
    // The moment focus was lost stays: the game may be out of focus now.
    *run = {.lostFocusTimepoint = run->lostFocusTimepoint,
            .currentSession = {.gameVersion = Application::Version(), .timeOfDay = HomeOrSchool()}};
}

void PlayerMetrics::InitQuestion() {
    if (auto* question = Question()) question->currentQuestion = {};
}

void PlayerMetrics::SendSessionLog() {
    // Without the boot scene the log still goes out, counted from the start.
    const PlayLogs::Run fromStart;
    const auto* found = Run();
    const auto& run = found ? *found : fromStart;
    // Working on a copy leaves the run's own log as it was, so a later send starts again from the
    // moments.
    auto log = run.currentSession;
    log.sessionSecs = RoundToInt(Time::RealSinceStartup() - run.totalGameTimeOutOfFocus - run.MainMenuLoadTime);
    log.menuSecs = RoundToInt(run.LoginTime - run.MainMenuLoadTime);
    log.assetLoadSecs = RoundToInt(run.AssetLoadTime - run.LoginTime);
    // The remainder, so the three parts add up to the whole: 600 seconds with 20 in the menu and
    // 10 loading leave 570.
    log.gameSecs = log.sessionSecs - log.assetLoadSecs - log.menuSecs;
    log.itemAssetV = Version::Data().itemAssetBundleVersion;
    log.soundAssetV = Version::Data().soundAssetBundleVersion;
    PlayerMetricsAPI::SendSessionLog(ToFlatJson(log), LogFailure("Error Sending Session Log"));
}

void PlayerMetrics::SendQuestionLog() {
    auto* question = Question();
    if (!question) return;
    auto& log = question->currentQuestion;
    // Taking the time out of focus also zeroes it, since InitQuestion resets only the log: 40
    // seconds with 12.4 out of focus send 28, and the next question starts from 0.
    log.questionSecs -= RoundToInt(std::exchange(question->totalQuestionTimeOutOfFocus, 0));
    log.passageSecs -= RoundToInt(std::exchange(question->totalPassageTimeOutOfFocus, 0));
    PlayerMetricsAPI::SendQuestionLog(ToFlatJson(log), LogFailure("Error Sending Question Log"));
    InitQuestion();
}

} // namespace Marrowbright::API
