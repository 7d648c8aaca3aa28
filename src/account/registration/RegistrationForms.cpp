/*
 * Runs the registration forms one after another: class code or parent's email, then name, password
 * and grade, and at last the welcome page. Each Confirm checks its input, stores it in the Values
 * shared through View().registration and switches to the next form; the grade form starts the
 * registration instead. Going back removes what the step had stored, so an abandoned route leaves
 * nothing behind for the request.
 */
#include "account/registration/RegistrationForms.h"

#include "account/login/LoginView.h"
#include "account/registration/RegistrationRules.h"
#include "engine/text/Numbers.h"

using namespace RegistrationRules;

// A derived form with an Awake of its own has to call this one too, or its confirm and back
// buttons and the Return key stay unconnected.
void RegistrationStep::Awake() {
    confirmButton->OnClick.Add(this, &RegistrationStep::Confirm);
    backButton->OnClick.Add(this, &RegistrationStep::Back);

    // Return leads from field to field, and from the last one on to the next form.
    const auto fields = GetObject().GetAllInChildren<InputField>();
    for (std::size_t index = 0; index < fields.size(); ++index) {
        // With two fields, the first gets fields[1] as next and the second gets null, which makes
        // Return call Confirm. The lambda copies next because the loop variable is gone by the
        // time it runs.
        const Ref<InputField> next = index + 1 < fields.size() ? fields[index + 1] : nullptr;
        fields[index]->OnSubmit.Add(this, [this, next] { next ? next->Focus() : Confirm(); });
    }
}

void RegistrationStep::OnEnable() {
    if (const auto first = GetObject().GetInChildren<InputField>()) first->Focus();
}

// Returns a reference to the controller's own values, so what a form writes is what Register later
// sends.
RegistrationFormController::Values& RegistrationStep::Values() const {
    return View().registration.values;
}

void CreateAccountFormView::Awake() {
    classCodeButton->OnClick.Add(this, [this] { View().SwitchForm(LoginForms::ContinueWithClassCode); });
    homeButton->OnClick.Add(this, [this] { View().SwitchForm(LoginForms::ContinueWithoutClassCode); });
    backButton->OnClick.Add(this, [this] { View().SwitchForm(LoginForms::Login); });
}

void ContinueWithClassCodeFormView::Awake() {
    RegistrationStep::Awake();
    confirmButton->SetInteractable(false);
    codeField->OnValueChanged.Add(this, &ContinueWithClassCodeFormView::OnCodeChanged);
}

void ContinueWithClassCodeFormView::OnCodeChanged(const std::string& typed) {
    // An answer that is still on its way is about another code.
    verification.Stop();
    // A stopped Verify never reaches its own line that ends the waiting state, so it is ended
    // here.
    Set("waiting", false);
    confirmButton->SetInteractable(false);
    View().DisplayError("");

    const std::string code = NormalizeClassCode(typed);
    // Writing the normalized code back without notifying keeps this handler from being triggered
    // again by its own change.
    if (code != typed) codeField->SetTextWithoutNotify(code);
    if (IsCompleteClassCode(code)) verification = StartRoutine(Verify(code));
}

// The code is taken by value because the coroutine outlives its caller: a reference to the local
// in OnCodeChanged would dangle after the first suspension.
Routine ContinueWithClassCodeFormView::Verify(std::string code) {
    Set("waiting", true);
    const auto [mayGoOn, message] = co_await View().registration.VerifyClassCode(code);
    Set("waiting", false);
    confirmButton->SetInteractable(mayGoOn);
    // A verdict can allow the child to go on and still carry a message, for instance about a
    // locked class, so that text appears as a notice and not as an error.
    mayGoOn ? View().DisplayNotice(message) : View().DisplayError(message);
}

// The Return key also leads here, past a disabled button, so the button's state is tested first.
// It is enabled only by a favourable verdict, and any edit disables it again. Without approval the
// code is checked once more, unless a check is already running.
void ContinueWithClassCodeFormView::Confirm() {
    if (confirmButton->IsInteractable()) {
        Values().classCode = codeField->Text();
        View().SwitchForm(LoginForms::WhoAreYou);
    } else if (!verification.IsRunning()) {
        verification = StartRoutine(Verify(codeField->Text()));
    }
}

void ContinueWithClassCodeFormView::Back() {
    // WhoAreYouFormView::Back picks its route by this value, and Register sends it, so it must not
    // survive a switch to the email route.
    Values().classCode.clear();
    Clear();
    View().SwitchForm(LoginForms::CreateAccount);
}

void ContinueWithoutClassCodeFormView::Confirm() {
    // Problem holds a message only when the email is unacceptable; in that case nothing is stored
    // and the form stays open.
    if (const Problem problem = ParentEmailProblem(emailField->Text())) return View().DisplayError(*problem);
    Values().parentsEmail = emailField->Text();
    View().SwitchForm(LoginForms::WhoAreYou);
}

void ContinueWithoutClassCodeFormView::Back() {
    Values().parentsEmail.clear();
    Clear();
    View().SwitchForm(LoginForms::CreateAccount);
}

void WhoAreYouFormView::Confirm() {
    if (const Problem problem = NameProblem(firstNameField->Text(), initialField->Text()))
        return View().DisplayError(*problem);
    Values().firstName = firstNameField->Text();
    Values().lastnameInitial = initialField->Text();
    View().SwitchForm(LoginForms::SetYourPassword);
}

void WhoAreYouFormView::Back() {
    Values().firstName.clear();
    Values().lastnameInitial.clear();
    Clear();
    // The stored class code tells which way the child came: if it is empty, the previous form was
    // the one for the parent's email.
    View().SwitchForm(Values().classCode.empty() ? LoginForms::ContinueWithoutClassCode
                                                 : LoginForms::ContinueWithClassCode);
}

void WhoAreYouFormView::Clear() {
    firstNameField->SetText("");
    initialField->SetText("");
}

void SetYourPasswordFormView::Confirm() {
    if (const Problem problem = PasswordProblem(passwordField->Text(), confirmationField->Text()))
        return View().DisplayError(*problem);
    Values().password = passwordField->Text();
    View().SwitchForm(LoginForms::GradeSelection);
}

void SetYourPasswordFormView::Back() {
    Values().password.clear();
    confirmationField->SetText("");
    View().SwitchForm(LoginForms::WhoAreYou);
}

// Empties the two fields only; the password in Values stays as it is.
void SetYourPasswordFormView::Clear() {
    passwordField->SetText("");
    confirmationField->SetText("");
}

void GradeSelectionFormView::Awake() {
    RegistrationStep::Awake();
    for (const Ref<Object>& card : grades->Children()) {
        const Ref<Button> button = card->GetOrAdd<Button>();
        // The grade is read from the card's text once, here, and copied into the handler.
        button->OnClick.Add(this, [this, grade = ParseInt(button->Text())] { Choose(grade); });
    }
    // Starts without a choice, which also disables the confirm button.
    Choose(std::nullopt);
}

void GradeSelectionFormView::Choose(std::optional<int> grade) {
    Values().selectedGrade = grade;
    confirmButton->SetInteractable(grade.has_value());
    // Every button is set, not just the chosen one, so an earlier choice loses its mark. Choosing
    // 3 after 2 selects the card reading 3 and deselects the one reading 2.
    for (const Ref<Button>& button : grades->GetAllInChildren<Button>())
        button->SetSelected(ParseInt(button->Text()) == grade);
}

void GradeSelectionFormView::Confirm() {
    View().DisplayError("");
    // Locks the form before the request starts, so a second press cannot create another account.
    // The outcome arrives later through the controller's events.
    SetInteractable(false);
    View().registration.Register();
}

void GradeSelectionFormView::Back() {
    Clear();
    View().SwitchForm(LoginForms::WhoAreYou);
}

void WelcomeToBrimwoldFormView::Awake() {
    // Both texts are read at the click, not when the handler is added, so ShowAccount has to fill
    // them in first.
    playButton->OnClick.Add(this, [this] { View().SignInNewPlayer(usernameLabel->Text(), passwordField->Text()); });
}

void WelcomeToBrimwoldFormView::ShowAccount(const std::string& username, const std::string& password) {
    usernameLabel->SetText(username);
    // Masking comes before the text, so the password is never put into an unmasked field.
    passwordField->SetMasked(true);
    passwordField->SetText(password);
}
