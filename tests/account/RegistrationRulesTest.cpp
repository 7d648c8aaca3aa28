/*
 * Checks the text rules of registration: how a class code is normalised and when it is complete,
 * what passes as a parent's email address, and which of several password problems is named. The
 * email and password checks give back a message, or nullopt when nothing is wrong.
 */
#include "account/registration/RegistrationRules.h"

#include <gmock/gmock.h>

using namespace RegistrationRules;

TEST(RegistrationRules, AClassCodeLosesItsPunctuationButNotItsSpaces) {
    // The hyphen goes, the space stays and the letters become capitals.
    EXPECT_EQ(NormalizeClassCode("abc- 12"), "ABC 12");
    EXPECT_EQ(NormalizeClassCode("$&+,:;=?@#_~|'<>.^*()%!-`/"), "/");
    // An umlaut counts as a letter here; without the space the same code is incomplete.
    EXPECT_TRUE(IsCompleteClassCode("ÄBC 12"));
    EXPECT_FALSE(IsCompleteClassCode("ÄBC12"));
}

TEST(RegistrationRules, TellsEmailAddressesFromOtherText) {
    // An empty part before the @ passes, and so does a quoted one with a space, while that space
    // unquoted is refused below.
    for (const char* valid : {"mum@home.test", "MUM+1@HOME.CO.UK", "@home.test", "\"a@ b\"@my-home.test", "a.b@c.d.ef"})
        EXPECT_EQ(ParentEmailProblem(valid), std::nullopt) << valid;
    for (const char* invalid : {"mum", "mum@home", "mum@h.test", "mum@home.t", "mum@home.c0m", "mum@-home.test",
                                "mum@home.test.", ".a@home.test", "a.@home.test", "a..b@home.test", "a b@home.test"})
        EXPECT_EQ(ParentEmailProblem(invalid), "The email address is not valid.") << invalid;
    EXPECT_EQ(ParentEmailProblem(""), "The email field cannot be empty.");
}

TEST(RegistrationRules, APasswordGetsTheFirstOfItsProblems) {
    // The third row has a space, a quotation mark and a mismatch, and the space wins. "ääää" is
    // too short because characters count, not its eight bytes in UTF-8.
    const std::vector<std::tuple<const char*, const char*, Problem>> cases{
        {"", "", "The password field cannot be empty."},
        {"a b", "", "You must confirm your password to proceed."},
        {"a \"b", "c", "The password cannot contain spaces."},
        {"a\"b", "c", "Your password can't contain quotation marks."},
        {"ab", "AB", "The password and confirmation password do not match."},
        {"ääää", "ääää", "Password must be at least 5 characters long."},
        {"otter", "otter", std::nullopt},
    };
    for (const auto& [password, confirmation, problem] : cases)
        EXPECT_EQ(PasswordProblem(password, confirmation), problem) << password;
}
