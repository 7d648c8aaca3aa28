/*
 * Sends analytics, remote log, chat and feature flag traffic to one scripted peer and checks the
 * requests that come out. A test first calls Configure(), which loads settings and registers
 * telemetry, then usually SignIn(), which opens a session and starts the analytics for a player.
 * After the calls under test, Posted() lets the driver run and returns the bodies sent to a route.
 * Tests that need special replies set them on the peer before the call that fetches them. The last
 * test needs none of this and just moves the virtual clock.
 */
#include "api/AuditTrails.h"
#include "api/Player.h"
#include "core/Config.h"
#include "core/EnvironmentTypes.h"
#include "core/GameRun.h"
#include "core/Session.h"
#include "driver/Driver.h"
#include "engine/runtime/Time.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"
#include "engine/text/DateTime.h"
#include "engine/text/Url.h"
#include "net/APIUtils.h"
#include "records/AttackRecord.h"
#include "state/SceneState.h"
#include "state/TutorialProgress.h"
#include "state/heroes/HeroManager.h"
#include "support/BaseCounters.h"
#include "support/LogWatch.h"
#include "support/ScriptedPeer.h"
#include "support/TempFolder.h"
#include "telemetry/ABTesterController.h"
#include "telemetry/AnalyticsController.h"
#include "telemetry/FeatureFlagController.h"
#include "telemetry/Pseudonym.h"
#include "telemetry/RegisterTelemetry.h"
#include "telemetry/RemoteLogSetup.h"
#include "telemetry/Slackbot.h"

using namespace testing;
using Brimwold::Analytics::ProgressionEventType;

namespace {

struct Telemetry : Test {
    Telemetry() {
        DataFolder::Open(folder / "game");
        peer.On("*", {.body = "{}"});
        driver.Watch(peer);
    }

    // Starts from a complete configuration in which all services work, so a test names just what
    // it changes. An empty string given here replaces the default value.
    void Configure(const Json& changes = Json::object()) {
        Json config{{"analytics_project", "project-1"},
                    {"log_key", "log-key"},
                    {"pseudonym_key", "key-1"},
                    {"chat_question_token", "bot-token"}};
        for (const char* service : {"api", "analytics", "remote_config", "log", "chat"}) config[service] = peer.Url();
        // Has to follow the loop, or the peer's address would overwrite a service that a test has
        // blanked.
        config.update(changes);
        Config::Load(ToText(config));
        RegisterTelemetry();
    }

    // Opens a new session, ending an earlier one if there is one, so no player state carries over
    // through it. Configure() comes first, since Initialize starts analytics with the settings
    // loaded there.
    void SignIn(const std::string& id = "p1", const std::string& username = "BraveOtter42") {
        auto& player = session.emplace().Part<Player::State>();
        player.playerID = id;
        player.playerResponse.emplace().username = username;
        APIUtils::setCurrentAuthToken("JWT a.b.c");
        AnalyticsDispatcher::Initialize(id, Brimwold::EnvironmentTypes::Dev);
        driver.Wait(0.1f);
    }

    // Returns everything sent to the route since the test began, so a second call includes the
    // records of the first.
    std::vector<Json> Posted(std::string_view route) {
        driver.Wait(0.1f);
        std::vector<Json> records;
        for (const auto& request : peer.Requests(route)) records.push_back(ParseJson(request.body));
        return records;
    }

    /// One member of each record, as text. Requests travel side by side, so their order says nothing.
    std::vector<std::string> Posted(std::string_view route, std::string_view member) {
        std::vector<std::string> values;
        for (const Json& record : Posted(route)) {
            const Json& value = Field(record, member);
            // Strings come without quotes and other values as JSON text, so a whole object can be
            // compared with one string.
            values.push_back(value.is_string() ? value.get<std::string>() : ToText(value));
        }
        return values;
    }

    // Returns an empty string if no variant was chosen within the wait.
    std::string Variant(int tutorialStep) {
        std::string chosen;
        ABTesterController::ChooseTutorialVariant(tutorialStep, [&](const std::string& variant) { chosen = variant; });
        driver.Wait(0.2f);
        return chosen;
    }

    // Logs out first, so each call begins with a fresh player. The flags travel as a string inside
    // the JSON reply, so the document has to be parsed a second time, and it can be malformed
    // while the reply around it is sound.
    void FetchFlags(const std::string& flags, const std::string& username) {
        AnalyticsController::Logout(false);
        peer.On("GET /remote-config", {.body = ToText({{"FeatureFlags", flags}})});
        SignIn("p1", username);
        Owner::Program().StartRoutine(FeatureFlagController::FetchFeatureFlags());
    }

    // The routes of the two providers. An event sent before SignIn() reaches the design route but
    // not the custom one.
    static constexpr auto Design = "POST /events/metrics/design";
    static constexpr auto Custom = "POST /events/engine/custom";

    TempFolder folder;
    ScriptedPeer peer;
    Driver driver;
    /// The analytics' back ends last as long as the run.
    GameRun run;
    // Empty until SignIn() or a test fills it, so signed-out behaviour can be tested too. Declared
    // last, it ends before the run, the driver and the peer.
    std::optional<Session> session;
};

TEST_F(Telemetry, AServiceWithoutItsKeyIsSentNothing) {
    // The addresses of analytics, log and chat still lead to the peer, so silence there must come
    // from the missing keys. Remote configuration has no key here and loses its address instead.
    Configure({{"analytics_project", ""}, {"log_key", ""}, {"chat_question_token", ""}, {"remote_config", ""}});
    SignIn();
    AnalyticsController::SaveError();
    AnalyticsController::OpenStore();
    AnalyticsController::IncrementStreak(3);
    AnalyticsController::ReportQuestionNotLoaded("7", "failed");
    Log::Error("failed");
    // A request sent late would be missed without this wait, and the count of 0 would prove
    // nothing.
    driver.Wait(0.2f);
    EXPECT_EQ(peer.Count(), 0);
}

TEST_F(Telemetry, TheEngineProviderJoinsOnceStartedAndTheFifthStepIsReportedTwice) {
    struct Tutorial : Owner, TutorialProgress {
        int CurrentStep() const override { return 5; }
        bool FinishedPartOne() const override { return true; }
        bool IsTutorialBuilding(int) const override { return true; }
    } tutorial;
    Configure();
    // Sent before analytics are initialised for a player and before a tutorial runs, so it is
    // expected on the design route alone and without a step prefix.
    AnalyticsDispatcher::TrackWindowEvent("Shop", "Early");
    SignIn();
    // Must follow SignIn(), which creates the session that holds this part.
    session->Part<TutorialProgress::Running>().tutorial = &tutorial;
    AnalyticsDispatcher::TrackWindowEvent("Shop", "Open");
    // "Open" comes twice here, once with the prefix for step 5 and once plain, so counts of the
    // plain name stay complete. The custom route below gets it once.
    EXPECT_THAT(Posted(Design, "eventId"), UnorderedElementsAre("Shop:Early", "TutorialStep5:Shop:Open", "Shop:Open"));
    EXPECT_THAT(Posted(Custom, "name"), ElementsAre("Shop:Open"));
}

TEST_F(Telemetry, ProgressionAndResourceEventsTakeEachProvidersForm) {
    Configure();
    SignIn();
    AnalyticsController::TutorialStepEnd(4);
    AnalyticsController::SpendVUviro(30, AnalyticsController::ResourceSourceTypes::Shop,
                                     AnalyticsController::ResourceItemID::BuyPet);
    // The same step takes two forms: here a type name with the number 4, below a numeric status 2
    // with the step as the text "4".
    EXPECT_THAT(Posted(Custom, "parameters"), ElementsAre(R"({"type":"Completed","tutorialStep":4})"));
    EXPECT_THAT(ToText(Posted("POST /events/metrics/progression").at(0)),
                StartsWith(R"({"status":2,"progression01":"Tutorial","progression02":"4")"));
    EXPECT_THAT(
        ToText(Posted("POST /events/metrics/resource").at(0)),
        AllOf(StartsWith(R"({"flowType":2,"currency":"RAroz","amount":30)"), HasSubstr(R"("itemId":"BuyPet")")));
    // 3 is not a known progression type and has to be refused, not sent on.
    EXPECT_THROW(AnalyticsDispatcher::SendProgressionEvent(ProgressionEventType(3), "Key", {}), std::out_of_range);
}

TEST_F(Telemetry, EventsAreBuiltFromTalliesAndState) {
    Configure();
    // A bare session without SignIn(): analytics stay uninitialised, so the events are looked for
    // on the design route.
    Session game;
    // Queued troops are tallied by name: Ko three times and Pip once become two events with the
    // numbers 3 and 1.
    for (const char* troop : {"Ko", "Ko", "Pip", "Ko"}) AnalyticsController::AddToTroopQueue(troop, troop);
    AnalyticsController::SendTroopQueue();
    // Sends nothing more, because the first call has emptied the tally. The exact list below would
    // show a repeat.
    AnalyticsController::SendTroopQueue();
    // Takes the level before the upgrade: 2 goes in and newLevel 3 comes out. The cost is sent as
    // text.
    AnalyticsController::UpgradeHero(2, "Zuri", 0, 250);
    // Without a hero there is nothing to report, so the list below has no entry for this call.
    AnalyticsController::EquipHero(std::nullopt, 3);
    // The season number loses its fraction: 3.7 is reported as 3.
    AnalyticsController::ViewSeasonTiers(3.7f, true);
    // The difficulty is no argument of ChallengeStarted, so the counter has to be set before the
    // call. The value 4 is expected to come out as "nightmare".
    BaseCounters().matchmakingDiff = 4;
    AnalyticsController::ChallengeStarted({._id = "a1", .defenderUsername = "Rival"}, false);
    EXPECT_THAT(Posted(Design, "fields"),
                UnorderedElementsAre(R"({"numberToTrain":3,"figmentType":"Ko"})",
                                     R"({"numberToTrain":1,"figmentType":"Pip"})",
                                     R"({"newLevel":3,"hero":"Zuri","currency":"XP","upgradeCost":"250"})",
                                     R"({"SeasonID":3,"isSeasonActive":true})", HasSubstr(R"("nightmare")")));
}

TEST_F(Telemetry, NoNameCodeOrTokenLeavesInTheClear) {
    Configure();
    SignIn();
    Player::JoinedClass("OWL123");
    // One text that holds a password and a mail address, passed below to analytics, chat and log
    // in turn, as an error message from elsewhere might be.
    const std::string leak = R"(refused {"password":"flat-stone-7"} of kid@example.org)";
    AnalyticsController::SendFriendRequest("ShyFox7");
    AnalyticsController::JoinedClass("OWL123", true, false);
    AnalyticsController::OpenStore();
    AnalyticsController::TrackError(leak);
    AnalyticsController::ReportQuestionNotLoaded("7", leak);
    Log::Error("{}", leak);

    // The name was given as ShyFox7 but is found under the pseudonym of its lower-case form, so
    // capitals make no difference to who is meant.
    EXPECT_THAT(Posted(Design, "fields"), Contains(HasSubstr(Pseudonym("shyfox7"))));
    EXPECT_EQ(Posted("POST /collect/api/project/project-1/production").at(0)["eventParams"]["classCode"],
              Pseudonym("OWL123"));
    // Makes sure log and chat have sent their two messages. If they had not, the search below
    // would pass without having looked at them.
    EXPECT_EQ(peer.Count("POST /log/v1") + peer.Count("POST /api/chat.postMessage"), 2);
    // Goes through the requests of all routes, including those that signing in caused, so the
    // player's own name is covered as well.
    for (const auto& request : peer.Requests())
        EXPECT_THAT(request.body, Not(ContainsRegex("ShyFox7|OWL123|BraveOtter42|flat-stone-7|example.org")));

    // Taken before the new key is loaded. The same code must then give another pseudonym, which
    // shows that the result depends on the key and not on the text alone.
    const std::string underFirstKey = Pseudonym("OWL123");
    Config::Load(R"({"pseudonym_key": "key-2"})");
    EXPECT_NE(Pseudonym("OWL123"), underFirstKey);
}

TEST_F(Telemetry, TheHeroAccountRidesAlongWithEveryProfileChangeUnderItsOwnNames) {
    peer.On("GET /hero/player", {.body = R"({"xpEarned": 1, "currentXp": 2, "xpSpent": 3, "rArozSpent": 4,
                                             "xpLvls": 5, "rarozLvls": 6})"});
    Configure();
    SignIn();
    HeroManager::GetPlayerHeroData({}, true);
    // The hero account must have arrived before the streak changes, because the profile update
    // sends the figures known at that moment.
    driver.Wait(0.1f);
    AnalyticsController::IncrementStreak(3);
    // The names differ from the server's in places: rArozSpent becomes rarozSpent, and rarozLvls
    // stays as it is.
    EXPECT_EQ(
        Posted("POST /events/profile").at(0)["superProperties"],
        Json({{"xpSpent", 3}, {"xpLvls", 5}, {"xpEarned", 1}, {"rarozLvls", 6}, {"rarozSpent", 4}, {"currentXp", 2}}));
}

TEST_F(Telemetry, TheRemoteLogTakesErrorsOnlyAndItsRefusalGoesNoFurther) {
    peer.On("POST /log/v1", {.status = 401});
    Configure();
    const ExpectedExceptions exceptions;
    const LogWatch errors(Log::Level::Error);
    Log::Warning("a warning");
    session.emplace();
    RemoteLogSetup::SetPlayerData("p1", "77");
    Log::Error("an error");
    // One entry, so the warning was not sent. Reading it here also delivers the first record
    // before the second is logged, which fixes the order the checks below rely on.
    EXPECT_THAT(Posted("POST /log/v1", "message"), ElementsAre(EndsWith("|ERROR|RemoteLogSetup|an error")));

    AnalyticsController::Logout(false);
    Log::Exception(std::runtime_error("a fault"));
    EXPECT_THAT(Posted("POST /log/v1", "logtype"), ElementsAre("Error", "Fatal"));
    // After the logout the record no longer carries the player's ID.
    EXPECT_THAT(Posted("POST /log/v1", "username"), ElementsAre("p1", "null"));
    EXPECT_EQ(peer.Requests("POST /log/v1").at(0).Header("Api-Key"), "log-key");
    // Just the two entries this test logged. Were the 401 reply logged as an error too, it would
    // be counted here and sent to the remote log in its turn.
    EXPECT_EQ(errors.messages.size(), 2u);
}

TEST_F(Telemetry, AChatRefusalIsNoSuccess) {
    // The refusal stands in the body and not in an HTTP status, so a check of the status alone
    // would take it for a success.
    peer.On("POST /api/chat.postMessage", {.body = R"({"ok": false, "error": "invalid_auth"})"});
    Configure({{"environment", "BETA"}});
    // Created after Configure(), so that messages from the setup stay out of the exact list at the
    // end.
    const LogWatch log;
    AnalyticsController::ReportQuestionNotLoaded("77", "timed out");
    driver.Wait(0.1f);
    EXPECT_THAT(DecodeForm(peer.Requests("POST /api/chat.postMessage").at(0).body),
                IsSupersetOf(std::vector<Matcher<std::pair<std::string, std::string>>>{
                    Pair("token", "bot-token"), Pair("text", StartsWith("77 timed out - Env: BETA | Platform: "))}));
    EXPECT_THAT(log.messages, ElementsAre(HasSubstr("invalid_auth")));
}

TEST_F(Telemetry, OnlyANewUntaggedPlayerIsAssignedAVariantAndTheNextPlayerStartsClean) {
    peer.On("GET /remote-config", {.body = R"({"no_tutorial": "experimental"})"});
    peer.On("GET /audit-trail*", {.body = "[]"});
    peer.On("POST /audit-trail*", {.status = 201});
    Configure();
    SignIn();
    // At step 3 the player is no longer new and gets the default, although the remote
    // configuration offers "experimental". The single audit checked below shows that this default
    // was not stored.
    EXPECT_EQ(Variant(3), "default");
    EXPECT_EQ(Variant(1), "experimental");
    EXPECT_THAT(Posted("POST /audit-trail*", "details"), ElementsAre(R"({"value":"experimental"})"));

    AnalyticsController::Logout(false);
    // Any event would do: it shows that both the player's ID and the variant tag are gone after
    // the logout.
    AnalyticsController::SaveError();
    EXPECT_THAT(Posted(Design, "userId"), UnorderedElementsAre("p1", ""));
    EXPECT_THAT(Posted(Design, "custom03"), UnorderedElementsAre("no_tutorial_experimental", "null"));

    const auto event = AuditTrails::Events::TutorialExperimentStarted;
    // The second player already has a variant on record, while the remote configuration still
    // offers "experimental". The stored one has to win.
    peer.On("GET /audit-trail*",
            {.body = ToText(Json::array({{{"event", event}, {"details", {{"value", "stored"}}}}}))});
    SignIn("p2");
    EXPECT_EQ(Variant(1), "stored");
    EXPECT_EQ(ABTesterController::CurrentFlags().at(event), "stored");
    // Still the one audit of the first player, so reading a stored variant does not store it
    // again.
    EXPECT_EQ(peer.Count("POST /audit-trail*"), 1);
}

TEST_F(Telemetry, AFlagFollowsTheListedPlayerAndABadDocumentLeavesItAlone) {
    Configure();
    const std::string listed = R"({"features": [{"id": "NewAuthenticationFlow", "enabledUsers": ["Listed"]}]})";
    // Leaves "true" in the preferences, which the loop below depends on.
    FetchFlags(listed, "Listed");
    EXPECT_TRUE(FeatureFlagController::IsFeatureEnabled(FeatureFlags::NewAuthenticationFlow));
    // An empty text, an object without features and an empty list: none mentions the flag, so the
    // earlier "true" stays, even for a player who is not listed and after a logout. Fetching still
    // counts as initialised.
    for (const char* other : {"", "{}", R"({"features": []})"}) {
        FetchFlags(other, "Other");
        EXPECT_TRUE(FeatureFlagController::IsInitialized()) << other;
        EXPECT_EQ(Preferences::GetString("NewAuthenticationFlow"), "true") << other;
    }
    // A document that does mention the flag switches it off for the unlisted player, so the "true"
    // in the loop was the kept value and not a new decision.
    FetchFlags(listed, "Other");
    EXPECT_EQ(Preferences::GetString("NewAuthenticationFlow"), "false");
}

TEST(SchoolHours, AreWeekdaysFromEightUntilThree) {
    // The first three times fall on a Wednesday and the last on a Saturday. 14:59 is still school
    // and 15:00 is not, so the closing hour itself is excluded.
    const std::pair<CivilTime, const char*> cases[] = {{{2027, 3, 10, 7, 59}, "Home"},
                                                       {{2027, 3, 10, 14, 59}, "School"},
                                                       {{2027, 3, 10, 15, 0}, "Home"},
                                                       {{2027, 3, 13, 10, 0}, "Home"}};
    for (const auto& [time, place] : cases) {
        // The case is a local time, so it is converted before the clock is set and the result does
        // not hang on the machine's time zone.
        Time::SetVirtualWall(DateTime::FromLocal(time).TimePoint());
        EXPECT_EQ(AnalyticsController::GetHomeOrSchoolString(), place) << FormatDateTime(time);
    }
}

} // namespace
