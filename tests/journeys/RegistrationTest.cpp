/*
 * Takes children through registration, at home and with a class code, and checks the messages on
 * screen against the requests that leave the game. Registering calls two services in turn, first
 * the learner route and then the player route, and the child signs in with the username shown at
 * the end. Replies are scripted where a stage has to fail or come late; otherwise the test server
 * answers from the classes and players added to it.
 */
#include "api/Player.h"
#include "scene/SceneManager.h"
#include "support/AccountJourney.h"
#include "support/Keyring.h"

#include <thread>

using testing::HasSubstr;
using testing::StartsWith;

namespace {

constexpr auto LearnerRoute = "POST /v2.1/user/";
constexpr auto PlayerRoute = "POST /api/sw/player/registeruser";

struct Registration : AccountJourney {
    Registration() { typed = {"Wilhelmina", "mum@home.test", "OWLS42"}; }

    // Reads the latest registration, so one must have been sent before this is called.
    Json SentPlayer() { return ParseJson(network.Requests(PlayerRoute).back().body); }
};

TEST_F(Registration, AChildAtHomeIsToldAUsernameThatSignsIn) {
    Launch();
    Show("sign-in");
    FillInAtHome();
    Show("grade");
    driver.Tap("Done");
    driver.Until("#username");
    const std::string username = driver.TextOf("#username");
    typed.push_back(username);
    Show("welcome");

    Json sent = SentPlayer();
    // The id differs from run to run, so only its form is checked. It is then taken out, which
    // lets the rest be compared whole: a missing field fails, and so does an extra one.
    EXPECT_TRUE(IsDigits(sent.at("educationUserId").get<std::string>()));
    sent.erase("educationUserId");
    EXPECT_EQ(sent, (Json{{"firstname", "Wilhelmina"},
                          {"lastname", "K"},
                          {"password", Password},
                          {"grade", "3"},
                          {"classCode", nullptr},
                          {"parentEmail", "mum@home.test"},
                          {"source", "quillhaven"}}));
    // A child at home has no class, so no class may be looked up on the way.
    EXPECT_EQ(network.Count("/api/sw/class/*"), 0);

    driver.Tap("Let's Play!");
    AwaitBase();
    EXPECT_EQ(Player::GetUsername(), username);
}

TEST_F(Registration, OnlyAChildWhoAsksToBeRememberedMeetsTheKeyring) {
    const Keyring keyring(folder.Path());
    // What the bus carries can hold the token, so it is heard outside the folder that must not hold it.
    const TempFolder elsewhere;
    const Keyring::Watch watch(elsewhere.Path() / "bus.log");
    Launch();
    FillInAtHome();
    driver.Tap("Done");
    driver.Until("#username");
    const std::string username = driver.TextOf("#username");
    typed.push_back(username);
    driver.Tap("Let's Play!");
    AwaitBase();
    SceneManager::Logout(true);
    driver.Until("#SignIn");
    driver.UntilGone("#LoadingScreen");
    // Registering, playing and logging out have all happened by now without the box being ticked,
    // so a single call would already be one too many.
    EXPECT_EQ(watch.Calls(), 0);

    driver.Tap("Remember me");
    SignIn(username, Password);
    EXPECT_TRUE(driver.WaitUntil([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // Each check sleeps for a real millisecond, so that real time passes, and not only the
        // driver's steps, while the call finds its way into the log.
        return watch.Calls() > 0;
    }));
}

TEST_F(Registration, OnlyTheCodeOfAnOpenClassLeadsOnAndIntoThatClass) {
    server->AddClass({.nickname = "Owls", .code = "OWLS42"});
    server->AddClass({.nickname = "Locked", .code = "LOCKED", .locked = true});
    server->AddClass({.nickname = "Full", .code = "FULL01", .seats = 1});
    // Takes the only seat of the class, which is what makes it full.
    server->AddPlayer({.username = "FirstFox10", .password = Password, .classCode = "FULL01"});
    Launch();
    StartRegistration("With My Class");
    // The codes are typed in small letters although the classes have capitals, so each refusal
    // also shows that case does not matter.
    for (const auto& [code, refusal] : {std::pair{"nosuch", "Invalid Class Code. Please try again."},
                                        {"full01", "You cannot join the class because it is full."},
                                        {"locked", "You cannot join the class because your teacher has locked it."}}) {
        driver.Fill("#input-classcode", code);
        EXPECT_THAT(Message(), StartsWith(refusal));
        EXPECT_FALSE(driver.IsEnabled("Next")) << code;
    }
    Show("class-code");

    network.Once("GET /api/sw/class/OWLS42", ScriptedPeer::Reply::Late());
    driver.Fill("#input-classcode", "OWLS42");
    // The code may only be changed once the request for OWLS42 is really out and held. Otherwise
    // the answer would not be late, and the check below would prove nothing.
    ASSERT_TRUE(driver.WaitUntil([&] { return network.Held() == 1; }));
    driver.Fill("#input-classcode", "nosuch");
    network.Release();
    driver.Wait(0.2f);
    EXPECT_FALSE(driver.IsEnabled("Next")) << "the late answer was about another code";

    // Small letters and a dash are forgiven: the child still ends up in OWLS42, as the player's
    // class code shows below.
    driver.Fill("#input-classcode", "owls-42");
    driver.Wait(0.2f);
    driver.Tap("Next");
    GiveNameAndPassword();
    driver.Tap("#grade-6");
    driver.Tap("Done");
    driver.Until("Let's Play!");
    driver.Tap("Let's Play!");
    AwaitBase();
    EXPECT_EQ(Player::Read().playerResponse->classCode, "OWLS42");
    // The button for grade 6 stands for that grade and above and is sent as "6+". A child with a
    // class gives no parent's address, so that field is null.
    EXPECT_EQ(SentPlayer().at("grade"), "6+");
    EXPECT_EQ(SentPlayer().at("parentEmail"), nullptr);
}

TEST_F(Registration, ASchoolMayLetChildrenRegisterWithTheCodeOfALockedClass) {
    server->AddClass({.nickname = "Owls", .code = "OWLS42", .locked = true});
    // With this setting a locked class gives a notice instead of a refusal, and Next can be
    // tapped.
    Start({{"register_without_seat", "yes"}});
    StartRegistration("With My Class");
    driver.Fill("#input-classcode", "OWLS42");
    EXPECT_THAT(Message(),
                StartsWith("Your account will be created but you won't join the class because it is locked"));
    Show("class-notice");
    driver.Tap("Next");
    GiveNameAndPassword();
    driver.Tap("#grade-1");
    driver.Tap("Done");
    driver.Until("Let's Play!");
}

TEST_F(Registration, TheKeyboardLeadsOnAndGoingBackUndoesAStep) {
    Launch();
    StartRegistration("At Home");
    // Types into whichever field has the focus and moves on with Return. A refused text stays in
    // its field, so the next call adds to it.
    const auto enter = [&](const std::string& text) {
        driver.Type(text);
        driver.Key("Return");
    };
    enter("mum@home");
    EXPECT_EQ(Message(), "The email address is not valid.");
    enter(".test");
    EXPECT_FALSE(driver.Shows("#Error-Message"));
    enter("Wilhelmina");
    enter("");
    EXPECT_EQ(Message(), "The last name initial field cannot be empty.");
    enter("K");
    enter(Password);
    enter("another");
    EXPECT_EQ(Message(), "The password and confirmation password do not match.");
    // Filled and not typed, because typing would add the password to the "another" that is still
    // in the field.
    driver.Fill("#confirm-password", Password);
    driver.Key("Return");

    driver.Tap("#grade-2");
    driver.Tap("Back");
    driver.Tap("Next");
    driver.Tap("Next");
    // The grade picked before going back is not kept, so Done waits for a new choice.
    EXPECT_FALSE(driver.IsEnabled("Done"));
    for (const char* form : {"#who-are-you", "#playing-at-home", "#create-brimwold-account", "#login-form"}) {
        driver.Tap("Back");
        EXPECT_TRUE(driver.Shows(form)) << form;
    }
    // Nothing is created before Done is tapped, so a child who backs out leaves no account behind.
    EXPECT_EQ(network.Count(LearnerRoute), 0);
}

TEST_F(Registration, AFailureAtAnyStageCanBeTriedAgainWithNothingLost) {
    Launch();
    FillInAtHome();
    // Two failures for each service: an error status and a body that cannot be used. The 400
    // echoes the password and the parent's address, as a careless server might.
    const std::vector<std::pair<const char*, ScriptedPeer::Reply>> failures{
        {LearnerRoute, {.status = 500}},
        {LearnerRoute, {.body = "<html>"}},
        {PlayerRoute, {.status = 400, .body = ToText({{"password", Password}, {"parentEmail", "mum@home.test"}})}},
        {PlayerRoute, {.body = "{}"}},
    };
    for (const auto& [route, reply] : failures) {
        // Each reply is used up by one tap, and the next tap starts from the same form without
        // anything being filled in again.
        network.Once(route, reply);
        driver.Tap("Done");
        EXPECT_NE(Message(), "");
    }
    Show("registration-failed");
    // The first two failures end at the learner route, so only the last two taps get as far as the
    // player route.
    EXPECT_EQ(network.Count(PlayerRoute), 2);

    driver.Tap("Done");
    driver.Until("Let's Play!");
    // The account exists by now and only signing in fails. One tap on the sign-in form is then
    // enough, which shows that name and password were kept.
    network.Once(SignInRoute, {.status = 503});
    driver.Tap("Let's Play!");
    EXPECT_THAT(Message(), HasSubstr("while connecting to the server"));
    driver.Tap("#SignIn");
    AwaitBase();
}

} // namespace
