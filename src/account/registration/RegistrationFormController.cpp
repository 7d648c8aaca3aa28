/*
 * Checks class codes and creates accounts for the registration forms, turning service answers into
 * results the forms can show. A refused code becomes a verdict with a message instead of an error,
 * while account creation ends in one of two events, success or failure.
 */
#include "account/registration/RegistrationFormController.h"

#include "account/auth/AuthenticationAPI.h"
#include "account/registration/RegistrationRules.h"
#include "api/platform/ClassAPI.h"
#include "core/Config.h"
#include "engine/json/Json.h"

namespace {

using ClassVerdict = RegistrationFormController::ClassVerdict;

/// Tells the service which front end a player came through.
constexpr auto RegistrationSource = "quillhaven";

ClassVerdict JudgeRefusal(const Error& refusal) {
    // Only the presence of the setting counts. Whatever value it holds, a locked or full class
    // then no longer stops the registration, and the message changes to match.
    const bool allowed = Config::Get("register_without_seat").has_value();
    if (refusal.kind == Brimwold::Class::ClassLockedException) {
        return {allowed, allowed ? "Your account will be created but you won't join the class because it is locked. "
                                   "Ask your teacher to unlock the class."
                                 : "You cannot join the class because your teacher has locked it. "
                                   "Ask your teacher to unlock the class."};
    }
    if (refusal.kind == Brimwold::Class::ClassFullException) {
        return {allowed, allowed ? "Your account will be created but you won't join the class because it is full. "
                                   "Ask your teacher for help."
                                 : "You cannot join the class because it is full. Ask your teacher for help."};
    }
    // Errors of any other kind end here and block the child with the message for an invalid code.
    return {false, RegistrationRules::InvalidClassCode};
}

// Lets the request leave out a field the child did not fill in. With a parent's email and no class
// code, classCode becomes nullopt and parentEmail carries the text.
std::optional<std::string> UnlessEmpty(const std::string& text) {
    return text.empty() ? std::nullopt : std::optional(text);
}

RegisterResponse ReadRegisterResponse(const std::string& answer) {
    const std::string username = StringField(ParseObject(answer), "username");
    // Throwing inside the promise chain leads to the Catch in Register, so listeners of
    // OnRegisterSuccess never receive an empty username.
    if (username.empty()) throw Error("The server's answer could not be read. Please try again.");
    return {username};
}

} // namespace

Promise<ClassVerdict> RegistrationFormController::VerifyClassCode(const std::string& classCode) const {
    // An incomplete code is answered at once, without a request to the service.
    if (!RegistrationRules::IsCompleteClassCode(classCode))
        return Promise<ClassVerdict>::Resolved({false, RegistrationRules::InvalidClassCode});
    return Brimwold::Class::ClassAPI::GetInstance()
        ->CheckClassCode(classCode)
        .Then([] { return ClassVerdict{.mayGoOn = true}; })
        .Catch(JudgeRefusal);
}

// A grade must have been chosen: value() throws on an empty optional, before any request is made.
// GradeSelectionFormView keeps its confirm button disabled until then.
void RegistrationFormController::Register() {
    AuthenticationAPI::GetInstance()
        ->CreateAccount({.firstname = values.firstName,
                         .lastname = values.lastnameInitial,
                         .password = values.password,
                         .grade = RegistrationRules::GradeText(values.selectedGrade.value()),
                         .classCode = UnlessEmpty(values.classCode),
                         .parentEmail = UnlessEmpty(values.parentsEmail),
                         .source = RegistrationSource})
        .Then(ReadRegisterResponse)
        .Then(WhileAlive([this](const RegisterResponse& response) { OnRegisterSuccess.Raise(response); }))
        .Catch(WhileAlive([this](const Error& error) { OnRegisterFailed.Raise(error); }));
}
