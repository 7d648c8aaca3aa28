/*
 * Normalizes class codes and checks what a new player types, keeping no state between calls. A
 * check returns the text of the first problem it meets, or nothing when the input passes, so the
 * order of the tests decides which message is shown. The email check splits the address at its
 * last @ and gives each half to its own helper.
 */
#include "account/registration/RegistrationRules.h"

#include "engine/text/Strings.h"
#include "engine/text/Utf8.h"

namespace RegistrationRules {
namespace {

constexpr std::size_t ClassCodeLength = 6;
constexpr std::size_t ShortestPassword = 5;

const std::string Letters = "abcdefghijklmnopqrstuvwxyz";
// Must stay below Letters: constants in one file are initialized from top to bottom.
const std::string LettersAndDigits = Letters + "0123456789";

// An empty text passes, so IsRun tests the size itself.
bool IsMadeOf(std::string_view text, std::string_view characters) {
    return text.find_first_not_of(characters) == text.npos;
}

/// Two or more of `ends`, with any of these and of `inner` between the first and the last.
bool IsRun(std::string_view text, const std::string& ends, const char* inner) {
    // The size comes first because front() and back() need a non-empty text.
    return text.size() >= 2 && IsMadeOf(std::string{text.front(), text.back()}, ends) && IsMadeOf(text, ends + inner);
}

bool IsLocalPart(std::string_view local) {
    if (local.size() >= 2 && local.starts_with('"') && local.ends_with('"')) return true;
    return IsMadeOf(local, LettersAndDigits + ".!#$%&'*+/=?^_{|}~-`") && !local.starts_with('.') &&
           !local.ends_with('.') && !Contains(local, "..");
}

// Tries each dot as the border between name and ending. "mail.k12.us" fails at the first dot, as
// "k12.us" has digits, and passes at the second with "mail.k12" and "us".
bool IsDomain(std::string_view domain) {
    for (auto dot = domain.find('.'); dot != domain.npos; dot = domain.find('.', dot + 1))
        if (IsRun(domain.substr(0, dot), LettersAndDigits, "_.-") && IsRun(domain.substr(dot + 1), Letters, "."))
            return true;
    return false;
}

} // namespace

// "ab-1.2cd" becomes "AB12CD".
std::string NormalizeClassCode(std::string_view typed) {
    std::string code = ToUpper(typed);
    std::erase_if(code, [](char c) { return Contains("$&+,:;=?@#_~|'<>.^*()%!-`", std::string_view(&c, 1)); });
    return code;
}

bool IsCompleteClassCode(std::string_view code) {
    return Utf8Length(code) == ClassCodeLength;
}

Problem ParentEmailProblem(std::string_view email) {
    if (email.empty()) return "The email field cannot be empty.";
    // The helpers' alphabets hold lower case only, so capitals would be refused without this.
    const std::string address = ToLower(email);
    const std::size_t at = address.rfind('@');
    if (at == address.npos || !IsLocalPart(address.substr(0, at)) || !IsDomain(address.substr(at + 1)))
        return "The email address is not valid.";
    return std::nullopt;
}

Problem NameProblem(std::string_view firstName, std::string_view lastNameInitial) {
    if (firstName.empty()) return "The first name field cannot be empty.";
    if (lastNameInitial.empty()) return "The last name initial field cannot be empty.";
    return std::nullopt;
}

Problem PasswordProblem(std::string_view password, std::string_view confirmation) {
    if (password.empty()) return "The password field cannot be empty.";
    if (confirmation.empty()) return "You must confirm your password to proceed.";
    if (Contains(password, " ")) return "The password cannot contain spaces.";
    if (Contains(password, "\"")) return "Your password can't contain quotation marks.";
    // Comes before the length test: "abcd" typed twice matches and is then refused as too short.
    if (password != confirmation) return "The password and confirmation password do not match.";
    if (Utf8Length(password) < ShortestPassword) return "Password must be at least 5 characters long.";
    return std::nullopt;
}

std::string GradeText(int grade) {
    return grade == 6 ? "6+" : std::to_string(grade);
}

} // namespace RegistrationRules
