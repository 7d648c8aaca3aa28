/*
 * Checks the helpers that need no window: settings, events, the timer, collections, text and date
 * checks, encryption and log filtering. Most are plain calls with an expected answer. Config, the
 * event hub and the timer carry state from one call to the next, so the order of lines matters in
 * their tests. The event hub's listeners live in the current Session and go with it.
 */
#include "core/Config.h"
#include "core/EnvironmentTypes.h"
#include "core/QHEventManger.h"
#include "core/util/CollectionUtils.h"
#include "core/util/Encryption.h"
#include "core/util/Logging.h"
#include "core/util/RegexUtils.h"
#include "core/util/Timer.h"
#include "core/util/Utilities.h"
#include "engine/runtime/Error.h"
#include "records/SerializableDate.h"
#include "support/LogWatch.h"

using namespace std::chrono_literals;
using testing::ElementsAre;

TEST(Config, JoinsAddressesAndLeavesUnsetServicesEmpty) {
    Config::Load(R"({"environment": "BETA", "bundles": "http://host/files", "log": "", "beta": false})");
    EXPECT_EQ(Config::GetAssetBundleRootPlatform(), "http://host/files/Android/Android");
    // A service set to an empty text gives an empty address and not a bare "log/v1", so callers
    // can tell that it is switched off.
    EXPECT_EQ(Config::Address("log", "log/v1"), "");
    EXPECT_EQ(Config::Get("clever"), std::nullopt);
    // This asks whether the setting is present, not whether it is true: the optional holds a value
    // although the JSON says false.
    EXPECT_TRUE(Config::Get("beta"));
    EXPECT_EQ(Config::GetSelectedEnvionment(), Brimwold::EnvironmentTypes::Dev);

    Config::Load(R"({"environment": "PROD"})");
    EXPECT_EQ(Config::GetSelectedEnvionment(), Brimwold::EnvironmentTypes::Prod);
}

TEST(Config, ABadTextChangesNothing) {
    Config::Load(R"({"api": "http://host/"})");
    // The last text is valid JSON and fails on its unknown environment, so a load must check
    // everything before it replaces any setting.
    for (const char* text : {"", "[]", "{", R"({"environment": "MOON"})"})
        EXPECT_THROW(Config::Load(text), std::runtime_error) << text;
    EXPECT_EQ(Config::Get("api"), "http://host/");
}

TEST(EventHub, SelectingACardDeselectsThePreviousOneUntilSignOut) {
    std::vector<std::string> heard;
    auto session = std::make_unique<Session>();
    session->events.OnTimeAdvanceFinished.AddForever([&] { heard.push_back("time"); });
    // The callback is kept for later: it runs when another card is selected, so "first" is heard
    // at the second click and "second" not at all.
    QHEventManger::ClickSelectAchievement([&] { heard.push_back("first"); });
    QHEventManger::ClickSelectAchievement([&] { heard.push_back("second"); });
    QHEventManger::TimeAdvanceFinished();

    // The old session goes before the new one is made; assigning straight away would have both
    // alive for a moment.
    session.reset();
    session = std::make_unique<Session>();
    QHEventManger::TimeAdvanceFinished();
    // Were the old selection still held, this click would run its callback and add "second" to the
    // list.
    QHEventManger::ClickSelectAchievement({});
    EXPECT_THAT(heard, ElementsAre("first", "time"));
}

TEST(Timer, ACountdownEndsOnceAndMayBeRestartedByItsAction) {
    int ends = 0;
    Brimwold::Timer timer;
    // The action runs inside Update and restarts the same timer, so Update must not overwrite the
    // new countdown when the action returns.
    timer.OnTimerEnd = [&] {
        if (++ends == 1) timer.Start(10, true);
    };
    timer.Start(3, true);
    EXPECT_EQ(timer.Update(1), 2);
    // False halts the timer and true lets it run on, so the 5 seconds that follow leave the 2
    // untouched.
    timer.Pause(false);
    EXPECT_EQ(timer.Update(5), 2);
    timer.Pause(true);
    // The 2 seconds left run out, the action starts 10 anew, and the surplus 3 are not taken from
    // them.
    EXPECT_EQ(timer.Update(5), 10);
    EXPECT_EQ(timer.Update(11), 0);
    // A countdown that has ended stays at 0 and does not call its action again, hence two ends in
    // all.
    EXPECT_EQ(timer.Update(1), 0);
    EXPECT_EQ(ends, 2);

    // With false the timer counts up from 0, so one second gives 1 and not 4.
    timer.Start(5, false);
    EXPECT_EQ(timer.Update(1), 1);
}

TEST(CollectionUtils, ComparesByCountAndCutsWithinBounds) {
    using List = std::vector<int>;
    EXPECT_TRUE(CollectionUtils::CompareLists(List{1, 2, 2}, List{2, 1, 2}));
    // Same length and same distinct values; only the counts of 1 and 2 tell these lists apart.
    EXPECT_FALSE(CollectionUtils::CompareLists(List{1, 1, 2}, List{1, 2, 2}));
    // Nine elements are asked for from index 1, but the cut stops at the end of the list.
    EXPECT_THAT(CollectionUtils::SubArray(List{1, 2, 3}, 1, 9), ElementsAre(2, 3));
    EXPECT_EQ(CollectionUtils::SumArray(List{1, 2, 3}, 2, 1), 0);
    EXPECT_EQ(CollectionUtils::SumArray(CollectionUtils::JoinArrays(List{1}, List{2, 3})), 6);
    EXPECT_EQ(CollectionUtils::RandomMemberOfList(List{}), 0);
    EXPECT_THAT(CollectionUtils::RandomKeys(std::map<int, char>{{1, 'a'}, {2, 'b'}}),
                testing::UnorderedElementsAre(1, 2));
    // Digits are left out of the comparison, so "level3" matches "level10".
    EXPECT_TRUE(CollectionUtils::ListContainsWithoutInt("level3", {"other", "level10"}));
    // A detail the error lacks leaves its place empty but keeps its separator; the message
    // "failed" is not part of the result.
    EXPECT_EQ(
        CollectionUtils::UnpackBrimwoldErrorException(Error("failed").With("Endpoint", "x").With("HttpCode", "404")),
        " | x | 404");
}

TEST(RegexUtils, TellsEmailAddressesFromNearMisses) {
    for (const char* good : {"a.b@example.org", "a+b@x-y.example.co", "\"a b\"@example.org", "a@[10.0.0.1]"})
        EXPECT_TRUE(RegexUtils::isValidEmail(good)) << good;
    // The last entry guards against a pattern whose end anchor also matches just before a final
    // line break.
    for (const char* bad : {"", "@", "a@", "a@[", "a..b@example.org", ".a@example.org", "a.@example.org", "a@example",
                            "a@example.o", "a@.org", "a b@example.org", "a@b@example.org", "a@example.org\n"})
        EXPECT_FALSE(RegexUtils::isValidEmail(bad)) << bad;
}

TEST(SerializableDate, KeepsADayAndRefusesWhatIsNone) {
    EXPECT_EQ(SerializableDate::GetSerializable(2028y / 2 / 29).GetDate(), 2028y / 2 / 29);
    // 2027 has no 29 February, and 257 would pass for day 1 if it were cut down to a single byte
    // before the check.
    for (const SerializableDate date : {SerializableDate{}, {29, 2, 2027}, {257, 1, 2027}})
        EXPECT_THROW(date.GetDate(), std::out_of_range);
}

TEST(Encryption, RoundTripsWhateverTheSaltAndRefusesBadInput) {
    const std::string key(24, 'k');
    // The salt differs on each call, so a fault tied to certain salt bytes would show only now and
    // then; many rounds make it likely to turn up.
    for (int round = 0; round < 300; ++round)
        for (const char* text : {"", "a {3} é 🦉"})
            ASSERT_EQ(Encryption::Decrypt(Encryption::Encrypt(text, key), key), text);
    EXPECT_NE(Encryption::Encrypt("same", key), Encryption::Encrypt("same", key));
    EXPECT_THROW(Encryption::Encrypt("text", "short"), std::invalid_argument);
    EXPECT_THROW(Encryption::Decrypt("AAAA", key), std::invalid_argument);
}

TEST(Utilities, MeasuresAnglesClockwise) {
    // Angles run clockwise from (1, 0) around the origin with y pointing up: (0, -1) is a quarter
    // turn, (0, 1) three quarters. A point on the centre has no direction and gives 0.
    const std::pair<Vector2, float> cases[] = {{{0, -1}, 90}, {{0, 1}, 270}, {{-1, 0}, 180}, {{1, 0}, 0}, {{0, 0}, 0}};
    for (const auto& [c, degrees] : cases)
        EXPECT_NEAR(Utilities::ClockwiseAngleOf3Points({1, 0}, {}, c), degrees, 0.01);
}

TEST(Utilities, CleansTypedNumbersAndNamesAnswers) {
    // Half-typed numbers are kept so that the player can go on typing; anything else that is no
    // number becomes "0" as a whole.
    for (const char* kept : {"", "-", ".", "-12."}) EXPECT_EQ(Utilities::CleanStringForFloat(kept), kept);
    for (const char* replaced : {"1e5", "1,5", "1.2.3", "1-"}) EXPECT_EQ(Utilities::CleanStringForFloat(replaced), "0");
    // The whole-number version is laxer: one digit anywhere keeps the text as it is.
    EXPECT_EQ(Utilities::CleanStringForInt("abc7"), "abc7");
    EXPECT_EQ(Utilities::CleanStringForInt("abc"), "0");
    EXPECT_EQ(Brimwold::Utils::ConvertIntToChar(25), "Z");
    // Counting starts at 'A', which is 65, so -66 would land on -1, outside the characters, and
    // gives "0" instead.
    EXPECT_EQ(Brimwold::Utils::ConvertIntToChar(-66), "0");
}

TEST(DebugLogging, DropsWhatIsTaggedNone) {
    const LogWatch log;
    DebugLogging::Log("both", DebugType::UI | DebugType::Game);
    // The None flag wins over any other flag set beside it, for warnings as for plain messages.
    DebugLogging::Warning("none", DebugType::UI | DebugType::None);
    EXPECT_THAT(log.messages, ElementsAre("both"));
}
