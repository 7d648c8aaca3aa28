#pragma once

#include <string>

/// The password rules of the classic sign-up and of the password changes. Each check keeps the message of a rule that
/// failed in `errorMsg`, which a passing check leaves as it was.
class PasswordValidator {
public:
    /// The failing case: true when nothing was entered.
    bool IsEmpty(const std::string& pass);
    bool PasswordsMatch(const std::string& pass1, const std::string& pass2);
    /// No spaces and no double quotes.
    bool PasswordContentValidation(const std::string& pass);
    /// Five characters in a row, none a line break.
    bool PasswordLengthValidation(const std::string& pass);
    /// All of them, in that order, up to the first that fails.
    bool Verify(const std::string& pass1, const std::string& pass2);

    std::string errorMsg;
};
