#pragma once

#include "account/classic/PasswordValidator.h"
#include "account/settings/MusicButtonScript.h"
#include "account/settings/ParentalGate.h"
#include "account/sso/NativeSignIn.h"
#include "account/sso/SingleSignOn.h"
#include "core/forms/CustomPasswordField.h"
#include "engine/json/Json.h"
#include "engine/ui/Toggle.h"

class Login;

/// One entry of a teacher's classes; choosing it fills in the class code.
class ClassCodeButtonScript : public Button {
public:
    struct ClassInfo {
        std::string name;
        std::string code;
    };

    void SetInfo(const ClassInfo& info);

private:
    void OnAttach() override;

    ClassInfo info;
    Child<Label> buttonText{this, "ButtonText"};
};

/// The four steps of a new account: a name, a password, a grade, and the account that the server made. It moves on to
/// the account only once the server has made it.
class SignUpForm : public Element {
public:
    enum class Step { Name, Password, Grade, AccountInfo };

    void OnClickNext();
    void OnClickBack();
    void EnterUserName(const std::string& first, const std::string& last);
    void EnterUserPassword(const std::string& pass);
    void SelectGradeButton(Button& pressed);
    void ClickGrade(const std::string& label);
    void ShowForm(Step step);
    void ResetForms();

private:
    void Awake() override;
    void OnEnable() override;
    Login& Screen() const;
    void signUp();
    void ReportClass(const std::string& classCode);

    Step step = Step::Name;
    bool signingup = false;

    Child<Object> nameForm{this, "NameForm"};
    Child<Object> passwordForm{this, "PasswordForm"};
    Child<Object> gradeForm{this, "GradeForm"};
    Child<Object> accountInfo{this, "AccountInfo"};
    Child<InputField> firstNameInput{this, "FirstNameInput"};
    Child<InputField> lastNameInput{this, "LastNameInput"};
    Child<CustomPasswordField> passwordInput{this, "PasswordInput"};
    Child<CustomPasswordField> confirmPasswordInput{this, "ConfirmPasswordInput"};
    Child<Object> gradeButtons{this, "GradeButtons"};
    Child<Button> nextBtn{this, "NextBtn"};
    Child<Button> backBtn{this, "BackBtn"};
    Child<Object> spinner{this, "signingUp"};
    Child<Label> accountUser{this, "AccountUser"};
    Child<Label> accountPass{this, "AccountPass"};
    Child<Button> letsPlay{this, "letsPlay"};
};

/// The classic sign-in screen of "MainMenu": signing in, a teacher choosing a class for a new player, the class code
/// or a grown-up's address, and the wizard of a new account. Every sign-in ends in UIController::Login.
class Login : public Component {
public:
    enum class Form { SignIn, SignUp, ClassCode, ParentEmail, Teacher, HomeOrSchool };

    static inline Ref<Login> instance;

    // What a new account is made with; the wizard fills in the rest.
    std::optional<std::string> classCode;
    std::optional<std::string> parentEmail;
    std::string loginFirst;
    std::string loginLast;
    std::string loginPass;
    std::string loginGrade;
    bool validCode = false;
    /// The wizard went back to the class code: from then on a valid code no longer skips that form.
    bool goingBack = false;

    void switchForm(Form form);
    void displayError(const std::string& message, float seconds);
    void hideError();
    /// Fills the username in after an account has been made.
    void SetUsername(const std::string& username);
    /// Shows the embedded gate; a right answer runs the action.
    void SetParentGateAction(std::function<void()> action);
    /// A teacher chose one of their classes.
    void ChooseClass(const std::string& code);

private:
    void Awake() override;
    void Start() override;
    void SetUpSignOn();
    void signIn();
    void Authenticate(const std::string& username, const std::string& password);
    void OnToggleRememberMe(bool on);
    void ConfirmRememberMe(bool value);
    void checkClassCode();
    void confirmClassCode();
    void joinWithParentEmail();
    void teacherLogin();
    void ShowClasses(const std::string& teacherId, const std::string& token);
    void showClassPopup(const std::string& json);
    void closeClassPopup();
    void ShowHomeSchoolScreen();
    void SetHome(bool atHome);
    void SetLocationText();
    void OpenGoogle();
    void OpenClever();
    void AwaitSignOn(Promise<std::string> signOn, bool google);
    void SignOnEnded();
    Routine HideErrorLater(float seconds);

    GoogleSSOLogin googleSSOLogin;
    CleverSSOHandler cleverSSO;
    DesktopNativeSignIn nativeSignIn;
    /// While the player is away in a browser.
    bool awaitingSignOn = false;
    int errorShows = 0;

    Child<InputField> inputUsername{this, "inputUsername"};
    Child<CustomPasswordField> inputPassword{this, "inputPassword"};
    Child<InputField> inputClassCode{this, "inputClassCode"};
    Child<InputField> inputParentEmail{this, "inputParentEmail"};
    Child<InputField> inputTeacherUsername{this, "inputTeacherUsername"};
    Child<CustomPasswordField> inputTeacherPassword{this, "inputTeacherPassword"};
    Child<Button> signInButton{this, "SignIn"};
    Child<Button> teacherSignInButton{this, "teacherSignIn"};
    Child<Label> versionText{this, "versionText"};
    Child<Label> locationText{this, "locationText"};
    Child<Button> nextClassCode{this, "nextClassCode"};
    Child<Element> signInForm{this, "signInForm"};
    Child<SignUpForm> signUpForm{this, "signUpForm"};
    Child<Element> classCodeForm{this, "classCodeForm"};
    Child<Element> parentEmailForm{this, "parentEmailForm"};
    Child<Element> teacherLoginForm{this, "teacherLoginForm"};
    Child<Element> homeOrSchoolForm{this, "homeOrSchoolForm"};
    Child<Element> textError{this, "textError"};
    Child<Label> errorLabel{this, "textError/Error-Message"};
    Child<Button> cleverButton{this, "cleverButton"};
    Child<Button> googleButton{this, "googleButton"};
    Child<Button> appleButton{this, "appleButton"};
    Child<Object> chooseClassPopup{this, "ChooseClassPopup"};
    Child<Object> classPopupMessage{this, "ClassPopupMessage"};
    Child<Object> classListContainer{this, "classListContainer"};
    Child<ParentGate> parentGateFab{this, "ParentGateFab"};
    Child<Object> okIcon{this, "okIcon"};
    Child<Object> errorIcon{this, "errorIcon"};
    Child<Toggle> rememberMeToggle{this, "rememberMeToggle"};
    Child<Object> confirmRememberMe{this, "confirmRememberMe"};
    Child<MusicButtonScript> musicButton{this, "MusicButton"};
};

/// Whether a grown-up's address has the form of one.
bool IsParentEmail(const std::string& address);
