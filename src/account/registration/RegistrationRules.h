#pragma once

#include <optional>
#include <string>
#include <string_view>

/// What the registration forms accept. A problem is the text to show the player.
namespace RegistrationRules {

using Problem = std::optional<std::string>;

inline constexpr auto InvalidClassCode = "Invalid Class Code. Please try again.";

/// In upper case, and without punctuation.
std::string NormalizeClassCode(std::string_view typed);
bool IsCompleteClassCode(std::string_view code);

Problem ParentEmailProblem(std::string_view email);
Problem NameProblem(std::string_view firstName, std::string_view lastNameInitial);
Problem PasswordProblem(std::string_view password, std::string_view confirmation);

/// The grade as the services know it: "6+" stands for the sixth and all above.
std::string GradeText(int grade);

} // namespace RegistrationRules
