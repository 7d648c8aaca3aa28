/*
 * Plays a feedback survey through a fake window and checks what the window was shown and which
 * requests reached a scripted peer. The fixture starts configuration, telemetry, a player and
 * analytics before the test body runs. A test then displays the first question, answers through
 * the callback the view has stored, and reads the audits and event names back from the peer.
 * Sending is asynchronous, so those reads let the driver run first.
 */
#include "api/Player.h"
#include "core/Config.h"
#include "core/EnvironmentTypes.h"
#include "core/GameRun.h"
#include "core/Session.h"
#include "driver/Driver.h"
#include "engine/storage/DataFolder.h"
#include "net/APIUtils.h"
#include "support/LogWatch.h"
#include "support/ScriptedPeer.h"
#include "support/TempFolder.h"
#include "telemetry/AnalyticsDispatcher.h"
#include "telemetry/RegisterTelemetry.h"
#include "telemetry/survey/SurveyController.h"

using namespace testing;
using MainScene::Features::FeedbackSurvey::Domain::SurveyController;

namespace {

/// Stands in for the window: it remembers what it was asked to show, and confirms or skips as the child would.
struct FakeSurveyView : Owner, ISurveyView {
    void SetQuestion(const SurveyQuestion& question) override { shown.push_back(question.QuestionText()); }
    // The newest callback replaces the one before, so `confirm` belongs to the question now on
    // display. The button texts pile up instead, which lets a test check their whole sequence.
    void SetOnRateButtonPressedListener(std::function<void(int)> callback, const std::string& buttonText) override {
        confirm = std::move(callback);
        buttons.push_back(buttonText);
    }
    void Close() override { ++closed; }
    // Raises the event before closing, so listeners hear of the skip first. A second call raises
    // it again: ignoring the repeat is left to the controller.
    void Skip() {
        OnSurveySkipped.Raise();
        Close();
    }

    std::vector<std::string> shown;
    std::vector<std::string> buttons;
    // Empty until a listener is set, and calling an empty std::function throws, so tests display a
    // question before they confirm.
    std::function<void(int)> confirm;
    int closed = 0;
};

struct Survey : Test {
    Survey() {
        DataFolder::Open(folder / "game");
        // The catch-all answers the telemetry calls a test has no interest in, while the audit
        // route below gets its own 201, the reply that counts as stored.
        peer.On("*", {.body = "{}"});
        peer.On("POST /audit-trail/players", {.status = 201, .body = R"({"ok": true})"});
        driver.Watch(peer);
        Json config{{"analytics_project", "project-1"}};
        // Both services get the peer's address, so a single record of requests holds audits and
        // analytics alike.
        for (const char* service : {"api", "analytics"}) config[service] = peer.Url();
        Config::Load(ToText(config));
        RegisterTelemetry();
        auto& player = session.Part<Player::State>();
        player.playerID = "p1";
        player.playerResponse.emplace().username = "BraveOtter42";
        APIUtils::setCurrentAuthToken("JWT a.b.c");
        AnalyticsDispatcher::Initialize("p1", Brimwold::EnvironmentTypes::Dev);
        // Gives analytics time to start. An event sent before that would be missing from the
        // engine route that Events() reads.
        driver.Wait(0.1f);
    }

    static std::vector<SurveyQuestion> Questions(int count) {
        std::vector<SurveyQuestion> questions;
        for (int i = 1; i <= count; ++i) questions.push_back({fmt::format("Question {}?", i), {}, {}});
        return questions;
    }

    // Returns all audits since the test began, not just those since the last call.
    std::vector<Json> Audits() {
        driver.Wait(0.2f);
        std::vector<Json> posted;
        for (const auto& request : peer.Requests("POST /audit-trail/players"))
            posted.push_back(ParseJson(request.body));
        return posted;
    }

    // Events may arrive in another order than they were sent, so compare the result without regard
    // to order. An event that lacks a name makes at() throw and so fails the test.
    std::vector<std::string> Events() {
        driver.Wait(0.2f);
        std::vector<std::string> names;
        for (const auto& request : peer.Requests("POST /events/engine/custom"))
            names.push_back(ParseJson(request.body).at("name").get<std::string>());
        return names;
    }

    // Members go in reverse order: view and session before the run, then driver and peer, and the
    // folder last.
    TempFolder folder;
    ScriptedPeer peer;
    Driver driver;
    /// The analytics' back ends last as long as the run.
    GameRun run;
    Session session;
    FakeSurveyView view;
};

TEST_F(Survey, EachQuestionReportsItsOwnNumberAndTheAnswersAreStoredOnce) {
    SurveyController controller(view, Questions(3));
    controller.DisplayNextQuestion();
    // Confirming a rating also moves the survey on, so the next round calls the listener of the
    // next question. The third call closes the window instead of showing a fourth.
    for (const int rating : {4, 5, 2}) view.confirm(rating);

    EXPECT_THAT(view.shown, ElementsAre("Question 1?", "Question 2?", "Question 3?"));
    EXPECT_THAT(view.buttons, ElementsAre("NEXT", "NEXT", "DONE"));
    EXPECT_EQ(view.closed, 1);
    // The last question reports 3, not the number of the one before it.
    EXPECT_THAT(Events(), UnorderedElementsAre("FeedbackSurvey:Question:1:4", "FeedbackSurvey:Question:2:5",
                                               "FeedbackSurvey:Question:3:2", "FeedbackSurvey:Completed"));
    const auto audits = Audits();
    ASSERT_EQ(audits.size(), 1u);
    EXPECT_EQ(audits[0].at("event"), "FEEDBACK_WINDOW_SURVEY_ANSWERED");
    // Compared as text, so member order counts too: the player's name first, then the answers in
    // the order they were asked.
    EXPECT_EQ(ToText(audits[0].at("details")),
              R"({"playerName":"BraveOtter42","answers":{"Question 1?":4,"Question 2?":5,"Question 3?":2}})");
}

TEST_F(Survey, ClosingEarlyStoresWhatWasAnsweredSoFar) {
    // The first round skips with nothing answered; the second rates one question 3 and skips at
    // the next, so two questions have been shown.
    for (const int answered : {0, 1}) {
        FakeSurveyView early;
        SurveyController controller(early, Questions(3));
        controller.DisplayNextQuestion();
        if (answered) early.confirm(3);
        early.Skip();
        early.Skip();
        EXPECT_EQ(early.shown.size(), static_cast<std::size_t>(answered + 1));
    }
    // Both controllers and views are gone by now, and the two audits still have to arrive.
    const auto audits = Audits();
    ASSERT_EQ(audits.size(), 2u) << "a second press of the close button sends nothing more";
    std::vector<std::string> bodies;
    for (const Json& audit : audits) {
        EXPECT_EQ(audit.at("event"), "FEEDBACK_WINDOW_SURVEY_SKIPPED");
        bodies.push_back(ToText(audit.at("details").at("answers")));
    }
    EXPECT_THAT(bodies, UnorderedElementsAre("{}", R"({"Question 1?":3})"));
    // Four calls to Skip() leave two Skipped events, one per round.
    EXPECT_THAT(Events(), UnorderedElementsAre("FeedbackSurvey:Question:1:3", "FeedbackSurvey:Skipped",
                                               "FeedbackSurvey:Skipped"));
}

TEST_F(Survey, AnAnswerTheServerDidNotKeepIsReportedAsAnErrorAndNotAsDone) {
    // Takes the place of the fixture's 201 reply.
    peer.On("POST /audit-trail/players", {.status = 500, .body = "full disk"});
    const ExpectedExceptions exceptions;
    SurveyController controller(view, Questions(1));
    controller.DisplayNextQuestion();
    EXPECT_THAT(view.buttons, ElementsAre("DONE"));
    view.confirm(5);

    // The rating itself is still reported; just the completion is held back. The wait inside
    // Events() also gives the error report time to arrive, as the next line reads it without
    // waiting.
    EXPECT_THAT(Events(), AllOf(Contains("FeedbackSurvey:Question:1:5"), Not(Contains("FeedbackSurvey:Completed"))));
    const auto errors = peer.Requests("POST /events/metrics/error");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(ParseJson(errors[0].body).at("message").get<std::string>(),
                StartsWith("Audit Trails Survey Answers Save API error. Status InternalServerError | Response: "));
    ASSERT_EQ(exceptions.messages.size(), 1u);
    EXPECT_THAT(exceptions.messages[0],
                HasSubstr("Failed to save survey answers with status code InternalServerError and response"));
}

} // namespace
