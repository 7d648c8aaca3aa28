/*
 * Runs the classic main menu: signing in by password, by Google or by Clever, and a wizard that
 * makes a new account. Login owns the forms and shows them through switchForm; a class code or a
 * parent's e-mail leads on to SignUpForm. That form walks through name, password and grade, keeps
 * the entries in Login's fields and sends them all in signUp. A teacher's sign-in serves to list
 * class codes, and picking one feeds it into the class code form. Callbacks of requests are
 * wrapped in WhileAlive, as the screen may be gone when an answer comes.
 */
#include "account/classic/Login.h"

#include "account/auth/AuthenticationAPI.h"
#include "account/registration/RegistrationRules.h"
#include "account/settings/OutsidePages.h"
#include "api/Player.h"
#include "api/endpoints/ClassAPI.h"
#include "api/endpoints/UserAPI.h"
#include "api/platform/ClassAPI.h"
#include "api/platform/PlayerMeAPI.h"
#include "core/Config.h"
#include "core/boot/UIController.h"
#include "core/media/SoundManager.h"
#include "core/util/JwtDecoder.h"
#include "engine/json/Records.h"
#include "engine/platform/Platform.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Templates.h"
#include "engine/storage/Credentials.h"
#include "engine/storage/Preferences.h"
#include "engine/text/Strings.h"
#include "engine/text/Utf8.h"
#include "net/APIUtils.h"
#include "net/Masking.h"
#include "net/QuillhavenResponseProxy.h"
#include "telemetry/AnalyticsController.h"

namespace {

// The key under which the password is kept in Credentials. Start reads it, Authenticate writes it,
// and turning the toggle off or declining deletes it.
constexpr auto RememberedPassword = "password";
// Counted in characters. It limits the input field and is also the length at which checkClassCode
// asks the server.
constexpr int ClassCodeLength = 6;
constexpr float ErrorSeconds = 3;

std::string WithoutSpaces(const std::string& text) {
    return ReplaceAll(text, " ", "");
}

} // namespace

bool IsParentEmail(const std::string& address) {
    // The same form as the other front end's.
    return !RegistrationRules::ParentEmailProblem(address);
}

// An entry of the class list.

void ClassCodeButtonScript::OnAttach() {
    Button::OnAttach();
    // The screen and the code are both looked up at the moment of the click, so SetInfo may run
    // after the handler is attached, as it does in showClassPopup.
    OnClick.Add(this, [this] {
        if (const auto screen = Login::instance) screen->ChooseClass(info.code);
    });
}

void ClassCodeButtonScript::SetInfo(const ClassInfo& newInfo) {
    info = newInfo;
    buttonText->SetText(info.name + " - " + info.code);
}

// The wizard.

Login& SignUpForm::Screen() const {
    return *GetObject().GetInParents<Login>();
}

void SignUpForm::Awake() {
    nextBtn->OnClick.Add(this, &SignUpForm::OnClickNext);
    backBtn->OnClick.Add(this, &SignUpForm::OnClickBack);
    // Enter in any of these fields does the same as the next button, and OnClickNext decides by
    // the current step what that means.
    for (InputField* field :
         std::initializer_list<InputField*>{&*firstNameInput, &*lastNameInput, &*passwordInput, &*confirmPasswordInput})
        field->OnSubmit.Add(this, &SignUpForm::OnClickNext);
    // The text on each button is the grade itself, so a new grade needs only another child here
    // with the right label.
    for (const Ref<Object>& child : gradeButtons->Children()) {
        const auto button = child->GetOrAdd<Button>();
        button->OnClick.Add(this, [this, button] {
            SelectGradeButton(*button);
            ClickGrade(button->Text());
        });
    }
    // signUp has already put the new name into the sign-in form, so the child only has to type the
    // password there. The reset readies the wizard for another account.
    letsPlay->OnClick.Add(this, [this] {
        Screen().switchForm(Login::Form::SignIn);
        ResetForms();
    });
}

// Only a finished wizard starts over. An unfinished one keeps its step and its text, so a child
// who goes back to the class code and returns finds the names still filled in.
void SignUpForm::OnEnable() {
    if (step == Step::AccountInfo) ResetForms();
}

// Clears both the visible fields and the copies in Login, which are what signUp sends. The empty
// loginGrade matters: it makes the grade step insist on a new choice. The class code and the
// parent's e-mail belong to the route into the wizard and are left alone.
void SignUpForm::ResetForms() {
    ShowForm(Step::Name);
    for (InputField* field :
         std::initializer_list<InputField*>{&*firstNameInput, &*lastNameInput, &*passwordInput, &*confirmPasswordInput})
        field->SetTextWithoutNotify("");
    for (const Ref<Object>& child : gradeButtons->Children()) child->GetOrAdd<Button>()->SetSelected(false);
    Login& screen = Screen();
    screen.loginFirst = screen.loginLast = screen.loginPass = screen.loginGrade = "";
}

// Sets every panel from the one step value, so exactly one of the four is active afterwards. The
// account step has no next or back, since the account already exists by then.
void SignUpForm::ShowForm(Step shown) {
    step = shown;
    nameForm->SetActive(step == Step::Name);
    passwordForm->SetActive(step == Step::Password);
    gradeForm->SetActive(step == Step::Grade);
    accountInfo->SetActive(step == Step::AccountInfo);
    nextBtn->SetActive(step != Step::AccountInfo);
    backBtn->SetActive(step != Step::AccountInfo);
    // One star for each character, not each byte: "né1" takes four bytes in UTF-8 but shows three
    // stars.
    if (step == Step::AccountInfo)
        accountPass->SetText(std::string(Utf8Length(Screen().loginPass), '*'));
    else if (step == Step::Name)
        firstNameInput->Focus();
    else if (step == Step::Password)
        passwordInput->Focus();
}

// Each step is checked before the wizard moves on, and a refusal leaves the step and the text as
// they are. The Enter handlers of the text fields come here too.
void SignUpForm::OnClickNext() {
    Login& screen = Screen();
    switch (step) {
    case Step::Name:
        if (firstNameInput->Text().empty() || lastNameInput->Text().empty())
            return screen.displayError("Enter your first name and last initial.", ErrorSeconds);
        screen.hideError();
        return EnterUserName(firstNameInput->Text(), lastNameInput->Text());
    case Step::Password: {
        PasswordValidator validator;
        if (!validator.Verify(passwordInput->Text(), confirmPasswordInput->Text()))
            return screen.displayError(validator.errorMsg, ErrorSeconds);
        screen.hideError();
        return EnterUserPassword(passwordInput->Text());
    }
    // loginGrade is filled by ClickGrade, so an empty one means that no grade button has been
    // pressed since the last reset.
    case Step::Grade:
        if (screen.loginGrade.empty()) return screen.displayError("Please select your grade level.", ErrorSeconds);
        return signUp();
    case Step::AccountInfo: return;
    }
}

void SignUpForm::EnterUserName(const std::string& first, const std::string& last) {
    Screen().loginFirst = first;
    Screen().loginLast = last;
    ShowForm(Step::Password);
}

void SignUpForm::EnterUserPassword(const std::string& pass) {
    Screen().loginPass = pass;
    ShowForm(Step::Grade);
}

// Clearing all the buttons before marking the pressed one keeps at most one grade selected.
void SignUpForm::SelectGradeButton(Button& pressed) {
    for (const Ref<Object>& other : gradeButtons->Children()) other->GetOrAdd<Button>()->SetSelected(false);
    pressed.SetSelected(true);
}

void SignUpForm::OnClickBack() {
    Login& screen = Screen();
    screen.hideError();
    switch (step) {
    case Step::Name:
        // With validCode set, switchForm would send a request for the class code form straight on
        // to this wizard. goingBack holds that off; without it the back button would seem to do
        // nothing.
        if (screen.validCode) {
            screen.goingBack = true;
            return screen.switchForm(Login::Form::ClassCode);
        }
        return screen.switchForm(Login::Form::ParentEmail);
    case Step::Password: return ShowForm(Step::Name);
    case Step::Grade: return ShowForm(Step::Password);
    case Step::AccountInfo: return;
    }
}

// The last button stands for grade 6 and above: "6" becomes "6+", while "3" stays "3". The stored
// value is what the server receives, not the label.
void SignUpForm::ClickGrade(const std::string& label) {
    Login& screen = Screen();
    screen.loginGrade = label == "6" ? "6+" : label;
    Log::Info("Grade level: {}", screen.loginGrade);
    Preferences::SetString("UserRegistered_Grade", screen.loginGrade);
}

void SignUpForm::signUp() {
    Login& screen = Screen();
    // Checks again on trimmed text, so a name or password made only of spaces is refused here even
    // though the earlier steps merely looked for an empty field.
    if (Trim(screen.loginFirst).empty() || Trim(screen.loginLast).empty() || Trim(screen.loginPass).empty() ||
        screen.loginGrade.empty())
        return screen.displayError("Please fill out all the fields.", ErrorSeconds);
    // A second call while a request is on its way must do nothing, or it could create a second
    // account. The flag is dropped again in ended.
    if (signingup) return;
    signingup = true;
    nextBtn->SetInteractable(false);
    backBtn->SetInteractable(false);
    spinner->SetActive(true);

    // educationUserId is left out on purpose, as CreateAccount fills it in. An absent class code
    // means that no class check is made before the registration.
    AuthenticationAPI::GameRegisterInfo info{.firstname = screen.loginFirst,
                                             .lastname = screen.loginLast,
                                             .password = screen.loginPass,
                                             .grade = screen.loginGrade,
                                             .classCode = screen.classCode,
                                             .parentEmail = screen.parentEmail,
                                             .source = "quillhaven-game"};
    // Undoes the busy state for success and failure alike. Both handlers call it first, so even an
    // answer that is turned down leaves the buttons usable.
    const auto ended = [this] {
        signingup = false;
        nextBtn->SetInteractable(true);
        backBtn->SetInteractable(true);
        spinner->SetActive(false);
    };
    // The account step shows only once the server has made the account; a failure keeps the child on this step.
    AuthenticationAPI::GetInstance()
        ->CreateAccount(std::move(info))
        .Then(WhileAlive([this, ended](const std::string& answer) {
            ended();
            Login& screen = Screen();
            // The answer arrives as raw text. One without a username counts as a failure, because
            // the child could not sign in without knowing it.
            const std::string username = StringField(ParseObject(answer), "username");
            if (username.empty()) return screen.displayError("The account could not be made. Please try again.", 5);
            screen.hideError();
            // 1 records a registration with a class code, 0 one without.
            Preferences::SetInt("UserRegistered", screen.classCode ? 1 : 0);
            screen.SetUsername(username);
            accountUser->SetText(username);
            ShowForm(Step::AccountInfo);
            // CreateAccount lets a full or locked class pass without a word, so the class is asked
            // about once more to tell the child why joining did not work.
            if (screen.classCode) ReportClass(*screen.classCode);
        }))
        .Catch(WhileAlive([this, ended](const Error& error) {
            ended();
            // Tells the two registrations apart for the log: "v2.1/user/" contains "/user", while
            // "api/sw/player/registeruser" does not.
            const bool learner = Contains(error.Find("Endpoint").value_or(""), "/user");
            Log::Error("{}", learner ? "Error to create a new Education user. " + error.Find("HttpCode").value_or("0")
                                     : std::string("Error to create a new user"));
            // A missing code is treated like "0", meaning that no answer came. A "500" therefore
            // gives the second message.
            const bool unanswered = error.Find("HttpCode").value_or("0") == "0";
            Screen().displayError(unanswered ? "The server cannot be reached. Please try again later."
                                             : "The account could not be made. Please try again later.",
                                  5);
        }));
}

// Speaks up only on an error; a class that can be joined needs no message. By now the account
// exists, so nothing here undoes it or leaves the account step.
void SignUpForm::ReportClass(const std::string& code) {
    Brimwold::Class::ClassAPI::GetInstance()->CheckClassCode(code).Catch(WhileAlive([this](const Error& error) {
        using namespace Brimwold::Class;
        if (error.kind == ClassLockedException)
            Screen().displayError("You cannot join the class because your teacher has locked it. Ask your teacher to "
                                  "unlock the class.",
                                  12);
        else if (error.kind == ClassFullException)
            Screen().displayError("You cannot join the class because it is full. Ask your teacher for help.", 10);
        else
            Screen().displayError("There was an unexpected error. Please try again later.", 5);
    }));
}

// The screen.

void Login::Awake() {
    if (!instance) instance = this;
    // Spaces are taken out as they are typed, so "ab c" becomes "abc". Writing back without notice
    // keeps this handler from setting itself off again. The password field works the same way.
    inputUsername->OnValueChanged.Add(this, [this] {
        if (Contains(inputUsername->Text(), " "))
            inputUsername->SetTextWithoutNotify(WithoutSpaces(inputUsername->Text()));
    });
    inputPassword->OnValueChanged.Add(this, [this] {
        if (Contains(inputPassword->Text(), " "))
            inputPassword->SetTextWithoutNotify(WithoutSpaces(inputPassword->Text()));
    });
    inputUsername->OnSubmit.Add(this, [this] { inputPassword->Focus(); });
    inputPassword->OnSubmit.Add(this, [this] {
        Log::Info("<color=yellow>ENTER PRESSED</color>");
        signIn();
    });
    signInButton->OnClick.Add(this, &Login::signIn);
    rememberMeToggle->OnValueChanged.Add(this, &Login::OnToggleRememberMe);
    GetObject().Require("rememberYes").GetOrAdd<Button>()->OnClick.Add(this, [this] { ConfirmRememberMe(true); });
    GetObject().Require("rememberNo").GetOrAdd<Button>()->OnClick.Add(this, [this] { ConfirmRememberMe(false); });

    // Ties a button to the form it opens. The handler outlives this call, so it keeps its own copy
    // of the form value.
    const auto lead = [this](const char* button, Form form) {
        GetObject().Require(button).GetOrAdd<Button>()->OnClick.Add(this, [this, form] { switchForm(form); });
    };
    lead("withClass", Form::ClassCode);
    lead("atHome", Form::ParentEmail);
    lead("teacher", Form::Teacher);
    lead("classCodeBack", Form::SignIn);
    lead("parentEmailBack", Form::SignIn);
    lead("teacherBack", Form::SignIn);

    inputClassCode->OnValueChanged.Add(this, &Login::checkClassCode);
    // The next button is hidden until the code is accepted, but Enter is not, so it needs its own
    // check.
    inputClassCode->OnSubmit.Add(this, [this] {
        if (validCode) confirmClassCode();
    });
    nextClassCode->OnClick.Add(this, &Login::confirmClassCode);
    inputParentEmail->OnSubmit.Add(this, &Login::joinWithParentEmail);
    GetObject().Require("parentEmailNext").GetOrAdd<Button>()->OnClick.Add(this, &Login::joinWithParentEmail);
    inputTeacherPassword->OnSubmit.Add(this, &Login::teacherLogin);
    teacherSignInButton->OnClick.Add(this, &Login::teacherLogin);
    GetObject().Require("changeLocation").GetOrAdd<Button>()->OnClick.Add(this, &Login::ShowHomeSchoolScreen);
    GetObject().Require("atHomeNow").GetOrAdd<Button>()->OnClick.Add(this, [this] { SetHome(true); });
    GetObject().Require("atSchoolNow").GetOrAdd<Button>()->OnClick.Add(this, [this] { SetHome(false); });

    // The pages for grown-ups, behind the gate like every way out of the game.
    parentGateFab->isMainMenu = true;
    // A link shows only when its page is offered. The page name points to a string literal, so the
    // handlers can keep the pointer for as long as they live.
    for (const auto& [button, page] : {std::pair{"termsLink", "terms"}, {"privacyLink", "privacy"}}) {
        const auto link = GetObject().Require(button).GetOrAdd<Button>();
        link->SetActive(OutsidePages::IsOffered(page));
        link->OnClick.Add(this, [this, page] { SetParentGateAction([page] { OutsidePages::Open(page); }); });
    }
    SetUpSignOn();
}

void Login::SetUpSignOn() {
    appleButton->SetActive(nativeSignIn.IsSupported(NativeSignIn::Provider::Apple));
    googleButton->SetActive(googleSSOLogin.IsConfigured());
    cleverButton->SetActive(cleverSSO.IsConfigured());
    googleButton->OnClick.Add(this, &Login::OpenGoogle);
    cleverButton->OnClick.Add(this, &Login::OpenClever);
    // A player who gives up on the browser comes back to a form that works.
    Platform::OnFocusChanged().Add(this, [this](bool hasFocus) {
        // The flag is set only while a sign-on is pending, so ordinary focus changes leave the
        // form alone.
        if (hasFocus && awaitingSignOn) SignOnEnded();
    });
}

void Login::Start() {
    // The clients get their environment and response proxy here, before the sign-in form is shown
    // and can send anything through them.
    for (IRestAPI* client :
         std::initializer_list<IRestAPI*>{AuthenticationAPI::GetInstance(), Brimwold::Class::ClassAPI::GetInstance()})
        client->Init(Config::GetSelectedEnvionment(), QuillhavenResponseProxy::GetInstance());
    versionText->SetText(Application::Version());
    for (Element* form : std::initializer_list<Element*>{&*signUpForm, &*classCodeForm, &*parentEmailForm,
                                                         &*teacherLoginForm, &*homeOrSchoolForm})
        form->SetActive(false);
    textError->SetActive(false);
    nextClassCode->SetActive(false);
    okIcon->SetActive(false);
    errorIcon->SetActive(false);
    inputClassCode->SetMaxLength(ClassCodeLength);

    const std::string username = Preferences::GetString("username");
    if (!username.empty()) inputUsername->SetTextWithoutNotify(username);
    const std::string remembered = Credentials::Get(RememberedPassword);
    // A stored password means that the player agreed earlier. ConfirmRememberMe turns the toggle
    // on without raising its event, so the question is not asked again.
    if (!remembered.empty()) {
        inputPassword->SetTextWithoutNotify(remembered);
        ConfirmRememberMe(true);
    }
    switchForm(Form::SignIn);
    SetLocationText();
    // The cursor goes to the first thing still to be typed: the name if none is stored, otherwise
    // the password.
    username.empty() ? inputUsername->Focus() : inputPassword->Focus();
}

void Login::signIn() {
    const std::string username = inputUsername->Text();
    const std::string password = inputPassword->Text();
    // Empty fields are refused without a request, in the same words as a 401. Past this point the
    // button stays disabled until Authenticate reports a failure.
    if (username.empty() || password.empty()) return displayError("Invalid username or password", ErrorSeconds);
    signInButton->SetText("Loading...");
    signInButton->SetInteractable(false);
    Authenticate(username, password);
}

void Login::Authenticate(const std::string& username, const std::string& password) {
    AuthenticationAPI::GetInstance()
        ->LoginByFlag(username, password)
        .Then(WhileAlive([this, password](const AuthenticationAPI::LoginResponse& answer) {
            // The password is stored only once the server has accepted it, and the toggle counts
            // as it stands when the answer comes. With the toggle off, an older stored password is
            // removed.
            if (rememberMeToggle->IsOn())
                Credentials::Remember(RememberedPassword, password);
            else
                Credentials::Delete(RememberedPassword);
            APIUtils::setSignInMethod("");
            UIController::Login(answer.token);
        }))
        .Catch(WhileAlive([this](const Error& error) {
            signInButton->SetText("SIGN IN");
            signInButton->SetInteractable(true);
            // Errors fall into three groups: no HttpCode is a client error, "401" is a wrong name
            // or password, and any other status is a server error. Only the last two come from an
            // actual status.
            const auto status = error.Find("HttpCode");
            if (!status) {
                Log::Error("[Login Error] - Message: {}", error.what());
                return displayError("There was an unexpected client error, please try again later.", ErrorSeconds);
            }
            if (*status == "401") return displayError("Invalid username or password", ErrorSeconds);
            Log::Error("[Login Error] - Status [{}] - Message: {} - Response: {}", *status, error.what(),
                       MaskSecrets(error.Find("ErrorResponse").value_or("")));
            displayError("There was an unexpected server error, please try again later.", ErrorSeconds);
        }));
}

// Switching on merely asks for confirmation and stores nothing yet. Switching off takes effect at
// once.
void Login::OnToggleRememberMe(bool on) {
    if (on) return confirmRememberMe->SetActive(true);
    Credentials::Delete(RememberedPassword);
}

void Login::ConfirmRememberMe(bool value) {
    // Raising the event here would call OnToggleRememberMe and open the question again just as it
    // is being answered.
    rememberMeToggle->SetOnWithoutNotify(value);
    confirmRememberMe->SetActive(false);
    if (!value) Credentials::Delete(RememberedPassword);
}

// Every edit first withdraws the earlier verdict, so next and Enter cannot confirm a code that has
// since changed. Five characters stop here; "ab12cd" is turned into "AB12CD" and sent.
void Login::checkClassCode() {
    validCode = false;
    okIcon->SetActive(false);
    errorIcon->SetActive(false);
    nextClassCode->SetActive(false);
    const std::string typed = inputClassCode->Text();
    if (Utf8Length(typed) != ClassCodeLength) return;
    const std::string code = ToUpper(typed);
    // The field must hold the upper-case form, because the answer is compared with its text and
    // confirmClassCode reads the code from it. Written without notice, it does not start a second
    // check.
    if (code != typed) inputClassCode->SetTextWithoutNotify(code);
    Marrowbright::API::ClassAPI::CheckClassCode(code, WhileAlive([this, code](int status, const Json&) {
                                                    // A late answer speaks only for the code that it was asked about.
                                                    if (inputClassCode->Text() != code) return;
                                                    const bool valid = status == 200;
                                                    Log::Info("{}",
                                                              valid ? "Class code is valid" : "Invalid class code");
                                                    okIcon->SetActive(valid);
                                                    errorIcon->SetActive(!valid);
                                                    nextClassCode->SetActive(valid);
                                                    validCode = valid;
                                                }));
}

// Takes the field's text unchecked, so callers must make sure that validCode is set. The Enter
// handler tests it, and the button is visible only after a valid answer.
void Login::confirmClassCode() {
    classCode = inputClassCode->Text();
    switchForm(Form::SignUp);
}

void Login::joinWithParentEmail() {
    // Trimmed before the check, and the trimmed address is the one that registration sends.
    const std::string address = Trim(inputParentEmail->Text());
    if (!IsParentEmail(address)) return displayError("Invalid e-mail address.", ErrorSeconds);
    parentEmail = address;
    switchForm(Form::SignUp);
}

// The token gained here is never passed to UIController::Login. It only fetches the teacher's
// classes, so that a code can be picked for a child.
void Login::teacherLogin() {
    teacherSignInButton->SetText("Loading...");
    teacherSignInButton->SetInteractable(false);
    hideError();
    const Json credentials{{"username", inputTeacherUsername->Text()}, {"password", inputTeacherPassword->Text()}};
    Marrowbright::API::UserAPI::AuthenticateWithDashboard(
        credentials, WhileAlive([this](int status, const Json& answer) {
            teacherSignInButton->SetText("SIGN IN");
            teacherSignInButton->SetInteractable(true);
            if (status == 401 || status == 404) return displayError("Invalid e-mail or password.", ErrorSeconds);
            if (status != 200) {
                Log::Error("Teacher login failed with status {}.", status);
                return displayError("Server Error. Our engineers are working on it.", ErrorSeconds);
            }
            // The body carries a status of its own: the request may succeed with 200 while the
            // body says 403, which means the same to the teacher as a 401.
            const int answered = IntField(answer, "status");
            if (answered == 403) return displayError("Invalid e-mail or password.", ErrorSeconds);
            if (answered != 200) return;
            const std::string token = StringField(answer, "token");
            // This is a plain callback without a promise's Catch behind it, so a token that cannot
            // be decoded or read has to be caught here.
            try {
                const auto teacher = ReadTyped<Brimwold::User::JWTUserToken>(JwtDecoder::DecodeJwt(token));
                if (!teacher) throw InvalidTokenException("The token names no user.");
                Log::Info("Teacher authenticated");
                if (teacher->userType != "Teacher") return displayError("This is not a teacher account.", ErrorSeconds);
                ShowClasses(teacher->_id, token);
            } catch (const std::exception&) {
                displayError("Server Error. Our engineers are working on it.", ErrorSeconds);
            }
        }));
}

void Login::ShowClasses(const std::string& teacherId, const std::string& token) {
    Marrowbright::API::ClassAPI::GetClassByUserId(
        teacherId, token, WhileAlive([this](int status, const std::string& classes) {
            if (status != 200)
                displayError("There was an error trying to get your class code.", ErrorSeconds);
            else {
                switchForm(Form::ClassCode);
                showClassPopup(classes);
            }
            teacherSignInButton->SetText("CONFIRM");
        }));
}

// The buttons of an earlier list are removed first, so opening the list again shows no class
// twice. The message starts visible and is hidden only when there is at least one class.
void Login::showClassPopup(const std::string& json) {
    chooseClassPopup->SetActive(true);
    classPopupMessage->SetActive(true);
    classListContainer->DestroyChildren();
    // The answer is a bare array, while ParseObject reads objects, so it is wrapped:
    // [{"code":"AB12CD"}] becomes {"classList": [{"code":"AB12CD"}]}. If no array comes out, the
    // null default leads to the log line below.
    const Json classes = ParseObject("{\"classList\": " + json + "}").value("classList", Json());
    if (!classes.is_array()) return Log::Error("Invalid class info");
    if (!classes.empty()) classPopupMessage->SetActive(false);
    for (const Json& entry : classes) {
        Templates::Create<ClassCodeButtonScript>("ClassCodeButton", &*classListContainer)
            ->SetInfo({StringField(entry, "name"), StringField(entry, "code")});
    }
}

void Login::closeClassPopup() {
    chooseClassPopup->SetActive(false);
}

void Login::ChooseClass(const std::string& code) {
    closeClassPopup();
    // Set with notice, unlike elsewhere, so that checkClassCode runs and the chosen code is
    // verified just like a typed one.
    inputClassCode->SetText(code);
}

// Hides the forms, then shows one. The class code and the parent's e-mail are alternatives, so
// opening the form of either drops the value of the other, and registration does not send both.
void Login::switchForm(Form form) {
    for (Element* each : std::initializer_list<Element*>{&*signInForm, &*signUpForm, &*classCodeForm, &*parentEmailForm,
                                                         &*teacherLoginForm})
        each->SetActive(false);
    if (form == Form::ClassCode) {
        inputParentEmail->SetTextWithoutNotify("");
        parentEmail.reset();
        if (validCode && !goingBack) form = Form::SignUp;
    }
    if (form == Form::ParentEmail) classCode.reset();
    // Every value of Form that callers pass needs an entry here, since at throws for a missing
    // one.
    const std::map<Form, Element*> forms{{Form::SignIn, &*signInForm},        {Form::SignUp, &*signUpForm},
                                         {Form::ClassCode, &*classCodeForm},  {Form::ParentEmail, &*parentEmailForm},
                                         {Form::Teacher, &*teacherLoginForm}, {Form::HomeOrSchool, &*homeOrSchoolForm}};
    forms.at(form)->SetActive(true);
}

// Does not wait: the routine hides the line after the given seconds, and hideError can do it
// sooner.
void Login::displayError(const std::string& message, float seconds) {
    errorLabel->SetText(message);
    textError->SetActive(true);
    ++errorShows;
    StartRoutine(HideErrorLater(seconds));
}

Routine Login::HideErrorLater(float seconds) {
    co_await WaitSeconds(seconds);
    // The earliest to end hides the line, as a later message only replaces its words.
    textError->SetActive(false);
}

void Login::hideError() {
    textError->SetActive(false);
}

// Both fields are set without notice. The password is emptied because whatever was typed there
// belonged to another name.
void Login::SetUsername(const std::string& username) {
    inputUsername->SetTextWithoutNotify(username);
    inputPassword->SetTextWithoutNotify("");
}

// Only hands the action to the gate, which is to run it on success; nothing is opened here.
void Login::SetParentGateAction(std::function<void()> action) {
    parentGateFab->GetObject().SetActive(true);
    ParentGate::SetSuccessAction(std::move(action));
}

void Login::ShowHomeSchoolScreen() {
    for (Element* each : std::initializer_list<Element*>{&*signInForm, &*signUpForm, &*classCodeForm, &*parentEmailForm,
                                                         &*teacherLoginForm})
        each->SetActive(false);
    homeOrSchoolForm->SetActive(true);
}

void Login::SetHome(bool atHome) {
    // The new value has to be stored before SetLocationText runs, as that reads it back from
    // UIController.
    UIController::SetTimeOfDay(atHome ? Common::TimeOfDay::Home : Common::TimeOfDay::School);
    signInForm->SetActive(true);
    homeOrSchoolForm->SetActive(false);
    SetLocationText();
}

void Login::SetLocationText() {
    using Time = Common::TimeOfDay;
    const Time time = UIController::GetTimeOfDay();
    // When the time of day is neither home nor school, the label falls back to the text that
    // AnalyticsController supplies.
    locationText->SetText(time == Time::Home     ? "Home"
                          : time == Time::School ? "School"
                                                 : AnalyticsController::GetHomeOrSchoolString());
}

void Login::OpenGoogle() {
    AwaitSignOn(googleSSOLogin.Login(), true);
}

void Login::OpenClever() {
    Log::Info("Confirming Open Clever");
    AwaitSignOn(cleverSSO.Login(), false);
}

// Shared by Google and Clever, and the flag tells them apart. The form is disabled while the
// browser is in use, so no second attempt can start from it.
void Login::AwaitSignOn(Promise<std::string> signOn, bool google) {
    awaitingSignOn = true;
    signInForm->SetInteractable(false);
    signOn
        .Then(WhileAlive([this, google](const std::string& token) {
            // Cleared before signing in, so that a later return of focus does not abandon a
            // sign-on that has already succeeded.
            awaitingSignOn = false;
            APIUtils::setSignInMethod(google ? "Google" : "Clever");
            UIController::Login(token);
        }))
        .Catch(WhileAlive([this, google](const Error& error) {
            // The form is made usable again before either message shows. Clever's error text is
            // shown as it is, while Google's is logged and put into a sentence.
            SignOnEnded();
            if (!google) return displayError(error.what(), ErrorSeconds);
            Log::Error("[GSSO] Failed to login: {}", error.what());
            displayError(
                fmt::format("There was an error while trying to login with google. Error code: {}", error.what()),
                ErrorSeconds);
        }));
}

// Called on failure and when focus returns. It does not know which provider was in use, so it
// abandons both.
void Login::SignOnEnded() {
    awaitingSignOn = false;
    googleSSOLogin.Abandon();
    cleverSSO.Abandon();
    signInForm->SetInteractable(true);
}
