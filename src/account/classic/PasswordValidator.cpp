/*
 * Checks a new password rule by rule, keeping the message of the rule that failed for the caller
 * to show.
 */
#include "account/classic/PasswordValidator.h"

#include "engine/text/Utf8.h"

#include <algorithm>

namespace {

// The constant false lets a check read as its rule followed by "or Fail".
bool Fail(std::string& errorMsg, const char* message) {
    errorMsg = message;
    return false;
}

} // namespace

bool PasswordValidator::IsEmpty(const std::string& pass) {
    if (!pass.empty()) return false;
    errorMsg = "Password not entered.";
    return true;
}

bool PasswordValidator::PasswordsMatch(const std::string& pass1, const std::string& pass2) {
    return pass1 == pass2 || Fail(errorMsg, "Passwords do not match.");
}

bool PasswordValidator::PasswordContentValidation(const std::string& pass) {
    if (pass.find(' ') != pass.npos) return Fail(errorMsg, "Your password can't contain spaces.");
    if (pass.find('"') != pass.npos) return Fail(errorMsg, "Your password can't contain quotation marks.");
    return true;
}

// A line break starts the count again, and the longest run decides: "abcd" and "efg" on two lines
// give 4 and fail, while "abc" and "defgh" give 5 and pass. Characters are counted after decoding,
// so an accented letter counts once, not once per byte.
bool PasswordValidator::PasswordLengthValidation(const std::string& pass) {
    std::size_t run = 0;
    std::size_t longest = 0;
    for (const char32_t character : DecodeUtf8(pass)) {
        run = character == '\n' ? 0 : run + 1;
        longest = std::max(longest, run);
    }
    return longest >= 5 || Fail(errorMsg, "Password must contain at least 5 characters.");
}

bool PasswordValidator::Verify(const std::string& pass1, const std::string& pass2) {
    return !IsEmpty(pass1) && PasswordsMatch(pass1, pass2) && PasswordContentValidation(pass1) &&
           PasswordLengthValidation(pass1);
}
