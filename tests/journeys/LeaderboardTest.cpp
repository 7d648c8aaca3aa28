/*
 * Plays the leaderboard on screen against the test server, with standings made by scoring, by a
 * scripted failure or by rows written straight into the database. Each journey prepares its data,
 * enters the game, opens a board and reads places and messages by element name. The date test runs
 * without the game.
 */
#include "HudJourney.h"
#include "api/Player.h"
#include "engine/runtime/Time.h"
#include "server/store/Database.h"
#include "social/leaderboards/LeaderboardWindow.h"

namespace {

class Boards : public HudJourney {
protected:
    // Serves the failed load too, so it waits for the player's own row and the end of loading, not
    // for other players' rows.
    void OpenBoard() {
        Press("#Points");
        driver.Until("#YourPosition");
        driver.UntilGone("#LoadingOverlay");
    }
};

} // namespace

TEST_F(Boards, ShowsTheBestFirstWithThePlayersOwnPlaceAndTellsOnceThatAFortnightEnded) {
    server->AddPlayer({"Ben", Password});
    server->AddPlayer({"Cleo", Password});
    server->AddPlayer({"Dan", Password});
    Arrange(1);
    // Ben is both registered and scored before Cleo, so only sorting by points can put her 500
    // above his 300. The player's 75 is the lowest of four, hence place "04".
    Score("Dan", 100);
    Score("Ben", 300);
    Score("Cleo", 500);
    Score(Username, 75);
    Enter();
    DataBaseManager::SetStringQueue(LeaderboardWindow::PeriodFlag, "an older fortnight", true);
    OpenBoard();
    EXPECT_LT(driver.Locate("Cleo").y, driver.Locate("Ben").y);
    EXPECT_TRUE(
        driver.Shows("The last leaderboard has ended! A new one has begun. Prizes are in the winners' mailboxes."));
    Press("#EndedClaim");
    EXPECT_FALSE(driver.Shows("#Ended"));
    EXPECT_EQ(driver.TextOf("#YourPosition/Position"), "04");
    EXPECT_EQ(driver.TextOf("#YourPosition/Score"), "75");
    Snapshots("leaderboard", 600);
    Press("#ClassButton");
    EXPECT_TRUE(driver.Shows("No class has scored yet this fortnight."));
    EXPECT_EQ(driver.TextOf("#YourPosition/Name"), "NO SCORE");
    Press("#Close");

    OpenBoard();
    // The flag is not touched between the two visits, so the notice stays away because of what the
    // first visit left behind.
    EXPECT_FALSE(driver.Shows("#Ended")) << "once a fortnight";
}

TEST_F(Boards, ABoardThatCannotBeLoadedSaysSoAndCloses) {
    Arrange(1);
    Enter();
    network.On("GET /realtime/leaderboards/*", {.status = 500});
    OpenBoard();
    EXPECT_TRUE(driver.Shows("The leaderboard could not be loaded. Please try again later."));
    Press("#Close");
    EXPECT_FALSE(driver.Shows("#YourPosition"));
}

TEST_F(Boards, TheOlderBoardIsChosenBySettingAndNumbersOnAcrossChunks) {
    Arrange(1);
    {
        // The inner scope closes this connection before the game starts.
        server::Database database(folder / "server" / server::Database::FileName);
        database.Transact([&] {
            for (int i = 1; i <= 50; ++i) {
                const std::string id = fmt::format("reader{}", i);
                database.Run("INSERT INTO learners (id, grade) VALUES (?, '3')", i);
                // Reader01 gets 10 * (51 - 1) = 500 shards and Reader50 gets 10, so the numbers in
                // the names match the places.
                database.Run("INSERT INTO players (id, username, password_hash, learner, scene, parent_email, created,"
                             " tutorial_step, tutorial_version, shards) VALUES (?, ?, '', ?, ?, '', 0, 0, 2, ?)",
                             id, fmt::format("Reader{:02}", i), i, id, 10 * (51 - i));
            }
        });
    }
    Start({{"leaderboard", "older"}});
    SignIn();
    driver.Until("#Open");
    Snapshots("leaderboard-popup", 600);
    Press("#Open");
    driver.Until("Reader01");
    EXPECT_TRUE(driver.Shows("#MoreButton"));
    // Scores are multiples of ten up to 500, so "51" can only be a place, not part of a score.
    EXPECT_FALSE(driver.Shows("51")) << "the player, with no shards, comes fifty-first";
    Press("#MoreButton");
    driver.Until("51");
    EXPECT_FALSE(driver.Shows("#MoreButton"));
    Snapshots("leaderboard-older", 600);
    Press("#ClassButton");
    EXPECT_TRUE(driver.Shows("You do not belong to a class."));
    EXPECT_FALSE(driver.Shows("Reader01"));
}

TEST(LeaderboardDates, TakeTheSuffixOfTheirDay) {
    // 11 to 13 take "th" despite their last digit, while 22 goes back to "nd". A time after the
    // date is ignored, and text that is no date comes back unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {"2027-03-01T00:00:00", "March 1st"}, {"2027-03-02", "March 2nd"},     {"2027-03-03", "March 3rd"},
        {"2027-03-11", "March 11th"},         {"2027-03-12", "March 12th"},    {"2027-03-13", "March 13th"},
        {"2027-03-22", "March 22nd"},         {"2027-12-31", "December 31st"}, {"soon", "soon"}};
    for (const auto& [date, shown] : cases) EXPECT_EQ(FormattedLeaderboardDate(date), shown) << date;
}
