/*
 * Plays the feedback survey through its window, then reads the server's audit trail to see which
 * event the visit left behind. The tests that expect the survey begin with
 * PlayWithoutReadingAloud, which turns reading aloud off and sets the due time to DueAfter;
 * RateAndConfirm then answers one question per call. A survey rated to its end is stored as
 * answered with each rating, and one closed early as skipped with the ratings given so far.
 */
#include "core/boot/UIController.h"
#include "core/windows/UIManager.h"
#include "support/Journey.h"

using namespace testing;

namespace {

class SurveyWindow : public Journey {
protected:
    static constexpr float DueAfter = 30;

    /// A child who does not have texts read aloud, in a game that asks the survey after half a minute of play.
    void PlayWithoutReadingAloud() {
        AddPlayer();
        server->SetReadAloud(Username, false);
        Start({{"feedback_survey_after", std::to_string(DueAfter)}});
        if (!driver.WaitUntil([] { return UIController::current() == "MainMenu"; }))
            throw Driver::Failure("no sign-in view");
        SignIn();
        // The greetings of a new day come first.
        for (int closed = 0; closed < 5 && UIManager::MenuOpen(); ++closed) {
            // A menu that shows no close button is only waited on; after five rounds the loop ends
            // even if a menu is still open.
            if (driver.Shows("#Close")) driver.Tap("#Close");
            driver.Wait(1);
        }
    }

    Json Stored(const std::string& event) { return AskServer("GET", "audit-trail/players?events=" + event); }

    void RateAndConfirm(int rating) {
        driver.Tap(fmt::format("#Rate{}", rating));
        driver.Tap("#Confirm");
        driver.Wait(0.5f);
    }
};

TEST_F(SurveyWindow, OpensAfterTenQuietSecondsRatesAndItsAnswersAreOnTheServer) {
    PlayWithoutReadingAloud();
    // The survey falls due while the shop is open, and waits.
    driver.Tap("Shop");
    driver.Wait(DueAfter + 5);
    EXPECT_FALSE(driver.Shows("#Question"));
    driver.Tap("#Close");
    driver.Wait(9);
    EXPECT_FALSE(driver.Shows("#Question"));
    // A menu opened before the ten quiet seconds are up starts them again.
    driver.Tap("Shop");
    driver.Wait(1);
    driver.Tap("#Close");
    driver.Wait(9);
    EXPECT_FALSE(driver.Shows("#Question"));
    // Nine seconds and 1.5 more make 10.5 since the shop was last closed, just past the ten quiet
    // ones.
    driver.Wait(1.5f);
    EXPECT_TRUE(driver.Shows("#Question"));
    EXPECT_EQ(driver.TextOf("#Question"), "Do you like playing in your haven?");
    EXPECT_FALSE(driver.IsEnabled("#Confirm")) << "a rating comes first";
    Show("survey-first");
    driver.Resize(1024, 600);
    driver.Tap("#Rate2");
    Show("survey-first-small");
    driver.Resize(1920, 1080);

    // Ratings of 2 and 3 are chosen before the 5 that is confirmed. The stored answer of 5 shows
    // that the last choice before the button counts.
    driver.Tap("#Rate3");
    RateAndConfirm(5);
    EXPECT_EQ(driver.TextOf("#Question"), "Are the stories fun to read?");
    EXPECT_FALSE(driver.IsEnabled("#Confirm")) << "each question is rated anew";
    RateAndConfirm(4);
    RateAndConfirm(2);
    EXPECT_EQ(driver.TextOf("#Confirm"), "DONE");
    Show("survey-last");
    RateAndConfirm(1);
    EXPECT_FALSE(driver.Shows("#Question"));

    const Json stored = Stored("FEEDBACK_WINDOW_SURVEY_ANSWERED");
    ASSERT_EQ(stored.size(), 1u);
    const Json& details = stored[0].at("details");
    EXPECT_EQ(details.at("playerName"), Username);
    // The map sorts by the question's text, so the expected pairs stand in alphabetical order, not
    // in the order asked, which was 5, 4, 2, 1.
    const std::map<std::string, int> answers = details.at("answers");
    EXPECT_THAT(answers, ElementsAre(Pair("Are the stories fun to read?", 4), Pair("Do you know what to do next?", 2),
                                     Pair("Do you like playing in your haven?", 5),
                                     Pair("How many stars do you give the game?", 1)));
    EXPECT_TRUE(Stored("FEEDBACK_WINDOW_SURVEY_SKIPPED").empty());
}

TEST_F(SurveyWindow, ClosedEarlyItKeepsWhatWasRatedAndAsksNoMore) {
    PlayWithoutReadingAloud();
    // 41 seconds cover the 30 until the survey is due and ten quiet ones after them, even if the
    // two do not overlap.
    driver.Wait(DueAfter + 11);
    driver.Until("#Question");
    RateAndConfirm(4);
    driver.Tap("#Close");
    driver.Wait(0.5f);
    EXPECT_FALSE(driver.Shows("#Question"));
    driver.Wait(DueAfter + 11);
    EXPECT_FALSE(driver.Shows("#Question")) << "once a visit";

    const Json stored = Stored("FEEDBACK_WINDOW_SURVEY_SKIPPED");
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(ToText(stored[0].at("details").at("answers")), R"({"Do you like playing in your haven?":4})");
}

TEST_F(SurveyWindow, AChildWhoHasTextsReadAloudIsNeverAsked) {
    Play();
    // The template's ten minutes, and then some.
    driver.Wait(660);
    EXPECT_FALSE(driver.Shows("#Question"));
}

} // namespace
