/*
 * Pins down the rules of the classic account forms: which password message wins, which parent
 * addresses pass, and how the arithmetic gate asks and judges. The gate test seeds the random
 * numbers first, so its draws are the same on each run.
 */
#include "account/classic/Login.h"
#include "account/classic/PasswordValidator.h"
#include "account/settings/ParentalGate.h"
#include "engine/runtime/Random.h"

#include <gmock/gmock.h>

TEST(PasswordValidator, GivesTheFirstRuleThatFails) {
    // Some rows break two rules at once to fix their order. "abc d" against "abc e" has spaces and
    // a mismatch, and the mismatch is reported; a space together with a quotation mark gives the
    // message about spaces.
    const std::vector<std::tuple<const char*, const char*, const char*>> cases{
        {"", "different", "Password not entered."},
        {"abc d", "abc e", "Passwords do not match."},
        {"abc de", "abc de", "Your password can't contain spaces."},
        {"a \"bcde", "a \"bcde", "Your password can't contain spaces."},
        {"ab\"cde", "ab\"cde", "Your password can't contain quotation marks."},
        {"abcd", "abcd", "Password must contain at least 5 characters."},
        {"ab\ncd\nef", "ab\ncd\nef", "Password must contain at least 5 characters."},
    };
    for (const auto& [first, second, message] : cases) {
        PasswordValidator validator;
        EXPECT_FALSE(validator.Verify(first, second)) << first;
        EXPECT_EQ(validator.errorMsg, message) << first;
    }
    PasswordValidator validator;
    // Length is not simply the total: "ab\nabcde" passes with a line of five, while "ab\ncd\nef"
    // above fails although it has eight characters.
    for (const char* good : {"abcde", "ääääö", "ab\nabcde"}) EXPECT_TRUE(validator.Verify(good, good)) << good;
    EXPECT_EQ(validator.errorMsg, "");
}

TEST(ClassicSignIn, TakesOnlyAddressesOfTheRightForm) {
    for (const char* valid : {"mum@home.test", "MUM+1@HOME.CO.UK", "a.b@c.d.ef"}) EXPECT_TRUE(IsParentEmail(valid));
    for (const char* invalid : {"", "mum", "mum@home", ".a@home.test", "a..b@home.test", "a b@home.test"})
        EXPECT_FALSE(IsParentEmail(invalid)) << invalid;
}

TEST(ParentalGate, EverySumFromTwoToEightIsAskedAndOnlyItsAnswerPasses) {
    Random::Seed(5);
    std::set<int> asked;
    for (int i = 0; i < 400; ++i) {
        const GateQuestion question = GateQuestion::Draw();
        asked.insert(question.Answer());
        EXPECT_EQ(question.Text(), fmt::format("WHAT IS {} + {}?", question.intOne, question.intTwo));
    }
    // Comparing whole sets shows two things: each sum from 2 to 8 came up, and nothing outside
    // that range did.
    EXPECT_EQ(asked, (std::set<int>{2, 3, 4, 5, 6, 7, 8}));

    for (int choice = 1; choice <= 8; ++choice) {
        int passed = 0;
        int failed = 0;
        ParentalGateController gate([&] { ++passed; }, [&] { ++failed; });
        // Each round has a gate of its own, so the right choice is worked out anew from its
        // answer.
        const bool right = choice == gate.answer();
        gate.OnAnswer(choice);
        EXPECT_EQ(passed, right ? 1 : 0);
        EXPECT_EQ(failed, right ? 0 : 1);
    }
    // No sum is 0, so this takes the failing path with no callback to run.
    ParentalGateController withoutCallbacks(nullptr, nullptr);
    withoutCallbacks.OnAnswer(0);
}
