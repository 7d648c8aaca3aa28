/*
 * Runs the settings window: three tabs shown one at a time, the sound switches and a logout popup.
 * Awake lends the window's alert popup to the class tab and its parental gate to the support tab,
 * then Show opens the first tab. Changing a password and joining a class each take two server
 * calls in a row, with the submit button off until a reply ends the chain. Those replies come
 * later and use the view, so they are wrapped in WhileAlive. The support tab's page links wait
 * behind the gate, which takes the place of their container.
 */
#include "account/settings/SettingsWindowView.h"

#include "account/auth/AuthenticationAPI.h"
#include "account/classic/PasswordValidator.h"
#include "account/settings/OutsidePages.h"
#include "api/Player.h"
#include "api/endpoints/UserAPI.h"
#include "api/platform/ClassAPI.h"
#include "core/media/SoundCollection.h"
#include "core/media/SoundManager.h"
#include "core/windows/UIManager.h"
#include "scene/SceneManager.h"
#include "telemetry/AnalyticsController.h"
#include "telemetry/AnalyticsDispatcher.h"

#include <cctype>

namespace {

constexpr int LongestClassCode = 9;

std::string Fact(const std::string& name, const std::string& value) {
    return fmt::format("{}: <color=#2a5c9e>{}</color>", name, value);
}

void Track(const char* key) {
    AnalyticsDispatcher::TrackWindowEvent(SettingsWindowView::WindowID, key);
}

} // namespace

void AlertPopupView::Awake() {
    // Hidden by its layout; this runs when it first shows.
    alertOkButton->OnClick.Add(this, [this] { SetActive(false); });
}

void AlertPopupView::DisplayWithMessage(const std::string& message) {
    alertMessage->SetText(message);
    SetActive(true);
}

void SettingsAccountView::Awake() {
    resetPasswordButton->OnClick.Add(this, &SettingsAccountView::ClickResetPasswordButton);
    cancelPasswordButton->OnClick.Add(this, &SettingsAccountView::OnCancelPasswordButton);
    submitPasswordButton->OnClick.Add(this, &SettingsAccountView::OnSubmitPasswordButton);
    continueButton->OnClick.Add(this, &SettingsAccountView::OnContinueButton);
    // Typing in one of the three fields takes the last error away.
    for (InputField* field : {&*oldPassword, &*newPassword, &*newPasswordConfirm})
        field->OnValueChanged.Add(this, [this] { incorrectPWText->SetActive(false); });
}

// Starts from the account facts even if the tab was left in the middle of a password change.
void SettingsAccountView::Show() {
    SetActive(true);
    accountInfoContainer->SetActive(true);
    passwordResetContainer->SetActive(false);
    SetAccountInfo();
}

void SettingsAccountView::Hide() {
    // Typed passwords do not stay in the fields when the player changes tabs.
    EmptyFields();
    SetActive(false);
}

// Reads Player again each time, since the class tab can change the class in between.
void SettingsAccountView::SetAccountInfo() {
    const std::string nickname = Player::GetClassNickname();
    username->SetRichText(Fact("Username", Player::GetUsername()));
    classCode->SetRichText(Fact("Class Code", Player::GetClassCode()));
    classNickname->SetRichText(Fact("Class Nickname", nickname.empty() ? "None" : nickname));
}

void SettingsAccountView::ClickResetPasswordButton() {
    passwordResetContainer->SetActive(true);
    pwFieldsContainer->SetActive(true);
    pwSuccessContainer->SetActive(false);
    accountInfoContainer->SetActive(false);
    // EmptyFields clears without notifying, so an error from an earlier try would still be showing
    // here.
    incorrectPWText->SetActive(false);
    oldPassword->Focus();
}

void SettingsAccountView::ShowError(const std::string& message) {
    incorrectPWText->SetText(message);
    incorrectPWText->SetActive(true);
}

void SettingsAccountView::EmptyFields() {
    for (InputField* field : {&*oldPassword, &*newPassword, &*newPasswordConfirm}) field->SetTextWithoutNotify("");
}

// Local checks come first and stop at the first problem, without a call to the server. Then a
// login tests the current password, and only its success sends the update. The button goes off
// before the login and comes back with the update's reply or the login's failure.
void SettingsAccountView::OnSubmitPasswordButton() {
    const std::string current = oldPassword->Text();
    const std::string wanted = newPassword->Text();
    PasswordValidator validator;
    if (current.empty()) return ShowError("Please enter your current password");
    if (wanted.empty() || newPasswordConfirm->Text().empty()) return ShowError("Please enter your new password");
    // Verify leaves its reason in errorMsg, so the same validator is read after the call.
    if (!validator.Verify(wanted, newPasswordConfirm->Text())) return ShowError(validator.errorMsg);

    submitPasswordButton->SetInteractable(false);
    // Handles the update's reply. A failure keeps the typed text for another try; a success swaps
    // the fields for the success message, which stays until OnContinueButton.
    const auto changed = [this](bool success) {
        if (!success) return ShowError("Something went wrong, please try again later");
        newPassword->SetTextWithoutNotify("");
        newPasswordConfirm->SetTextWithoutNotify("");
        pwFieldsContainer->SetActive(false);
        pwSuccessContainer->SetActive(true);
    };
    // The server checks the current password again; asking first tells a wrong one from a server that is away.
    AuthenticationAPI::GetInstance()
        ->LoginByFlag(Player::GetUsername(), current)
        .Then(WhileAlive([this, current, wanted, changed] {
            // Both passwords and the handler are captured by value, because the method has
            // returned by the time a reply comes.
            Marrowbright::API::UserAPI::UpdatePassword(current, wanted, WhileAlive([this, changed](bool success) {
                                                           submitPasswordButton->SetInteractable(true);
                                                           changed(success);
                                                       }));
        }))
        .Catch(WhileAlive([this](const Error& error) {
            submitPasswordButton->SetInteractable(true);
            // The code is compared as text. Only "401" blames the password; a "500", for one,
            // gives the server message.
            ShowError(error.Find("HttpCode") == "401" ? "Incorrect current password"
                                                      : "The server cannot be reached. Please try again later.");
        }));
}

void SettingsAccountView::OnContinueButton() {
    EmptyFields();
    pwSuccessContainer->SetActive(false);
    passwordResetContainer->SetActive(false);
    accountInfoContainer->SetActive(true);
    SetAccountInfo();
}

// Does not stop a request under way. Its reply still turns the button on and may switch the inner
// containers, which ClickResetPasswordButton sets back at the next opening.
void SettingsAccountView::OnCancelPasswordButton() {
    EmptyFields();
    passwordResetContainer->SetActive(false);
    accountInfoContainer->SetActive(true);
}

void SettingsClassView::Awake() {
    submitCodeButton->OnClick.Add(this, &SettingsClassView::SubmitCode);
    codeInputField->OnSubmit.Add(this, &SettingsClassView::SubmitCode);
    continueButton->OnClick.Add(this, &SettingsClassView::Continue);
    // Keeps letters and digits and raises them to upper case while the player types: "ab-12" turns
    // into "AB12". An edit also clears the error of the last try.
    codeInputField->OnValueChanged.Add(this, [this] {
        std::string kept;
        for (const char c : codeInputField->Text())
            if (std::isalnum(static_cast<unsigned char>(c))) kept += static_cast<char>(std::toupper(c));
        // Written without notifying, or the change would call this handler again.
        if (kept != codeInputField->Text()) codeInputField->SetTextWithoutNotify(kept);
        errorContainer->SetActive(false);
        toggleErrorBorder(false);
    });
}

// Goes back to the code form, so that a success from an earlier visit is not shown again.
void SettingsClassView::Show() {
    redeemCodeContainer->SetActive(true);
    successContainer->SetActive(false);
    errorContainer->SetActive(false);
    toggleErrorBorder(false);
    SetActive(true);
}

void SettingsClassView::Hide() {
    codeInputField->SetTextWithoutNotify("");
    SetActive(false);
}

void SettingsClassView::toggleErrorBorder(bool on) {
    codeInputField->SetInvalid(on);
}

// Checks the code with the class service, then leaves the joining to Join. An empty field is
// ignored without a message.
void SettingsClassView::SubmitCode() {
    Log::Info("Submit code");
    const std::string code = codeInputField->Text();
    if (code.empty()) return;
    // Nine characters still go to the server; ten show the error at once.
    if (code.size() > LongestClassCode) return errorContainer->SetActive(true);
    submitCodeButton->SetInteractable(false);
    Brimwold::Class::ClassAPI::GetInstance()
        ->CheckClassCode(code)
        .Then(WhileAlive([this, code] { Join(code); }))
        .Catch(WhileAlive([this](const Error& error) {
            // After a passed check it is the reply in Join that turns the button on again.
            submitCodeButton->SetInteractable(true);
            using namespace Brimwold::Class;
            // A locked and a full class have their own advice, and every other failure of the
            // check shares the last text. A refusal in Join shows in the form instead of this
            // popup.
            alertPopupView->DisplayWithMessage(
                error.kind == ClassLockedException
                    ? "You cannot join the class because your teacher has locked it. \n\nPlease ask your teacher to "
                      "unlock the class and then try again."
                : error.kind == ClassFullException
                    ? "You cannot join the class because it is full. Please ask your teacher for help with the class "
                      "and then try again."
                    : "There was an unexpected error. Please try again later.");
        }));
}

// Player changes only after status 200. Any other status leaves the typed code in the field,
// marked as invalid, for the player to correct.
void SettingsClassView::Join(const std::string& code) {
    Marrowbright::API::UserAPI::JoinClass(code, WhileAlive([this, code](int status, const Json&) {
                                              submitCodeButton->SetInteractable(true);
                                              if (status != 200) {
                                                  AnalyticsController::JoinedClass(code, false, true);
                                                  errorContainer->SetActive(true);
                                                  return toggleErrorBorder(true);
                                              }
                                              AnalyticsController::JoinedClass(code, true, true);
                                              Player::JoinedClass(code);
                                              codeInputField->SetTextWithoutNotify("");
                                              redeemCodeContainer->SetActive(false);
                                              successContainer->SetActive(true);
                                              // Comes after Player::JoinedClass, so the new code
                                              // is set before the nickname is updated.
                                              Player::UpdateClassNickname();
                                          }));
}

void SettingsClassView::Continue() {
    errorContainer->SetActive(false);
    successContainer->SetActive(false);
    redeemCodeContainer->SetActive(true);
}

// Gives only the suffix; OutsidePages::Open puts it behind the address from the configuration.
std::string SettingsSupportView::GetFeedbackSurveyLink(const std::string& playerObjectId) {
    return playerObjectId;
}

void SettingsSupportView::Awake() {
    help->SetActive(UIManager::HasWindow("HelpMenu"));
    help->OnClick.Add(this, &SettingsSupportView::HelpButtonClicked);
    // Hides the button of a page that has no address in the configuration. This is decided once,
    // when the view wakes.
    const auto link = [this](Button& button, const char* page, void (SettingsSupportView::*clicked)()) {
        button.SetActive(OutsidePages::IsOffered(page));
        button.OnClick.Add(this, clicked);
    };
    link(*termsAndConditions, "terms", &SettingsSupportView::TandCButtonClicked);
    link(*privacyPolicy, "privacy", &SettingsSupportView::PPButtonClicked);
    link(*deleteAccount, "deletion", &SettingsSupportView::DeleteAccButtonClicked);
    link(*giveFeedback, "feedback", &SettingsSupportView::ClickFeedbackLink);
}

// Each page leaves the game, so each asks a grown-up first.

void SettingsSupportView::TandCButtonClicked() {
    ShowParentalGate([] {
        Track("ClickBtn:TermsAndConditions");
        OutsidePages::Open("terms");
        SoundManager::PlaySFX(SoundCollection::Menu_Bounce, false, 0.1f);
    });
}

void SettingsSupportView::PPButtonClicked() {
    ShowParentalGate([] {
        Track("ClickBtn:PrivacyPolicy");
        OutsidePages::Open("privacy");
        SoundManager::PlaySFX(SoundCollection::Menu_Bounce, false, 0.1f);
    });
}

void SettingsSupportView::DeleteAccButtonClicked() {
    ShowParentalGate([] {
        OutsidePages::Open("deletion");
        SoundManager::PlaySFX(SoundCollection::Menu_Bounce, false, 0.1f);
    });
}

void SettingsSupportView::ClickFeedbackLink() {
    ShowParentalGate([] {
        Track("ClickBtn:Feedback");
        AnalyticsController::ClickGiveFeedback();
        OutsidePages::Open("feedback", GetFeedbackSurveyLink(Player::Read().playerID));
        SoundManager::PlaySFX(SoundCollection::Menu_Bounce, false, 0.1f);
    });
}

void SettingsSupportView::Show() {
    SetActive(true);
    // The tab may have been left while the gate was asking, with the links still hidden.
    CloseParentalGate();
}

void SettingsSupportView::ShowParentalGate(std::function<void()> successCallback) {
    // A child may not leave the game alone: every link asks first.
    supportContainer->SetActive(false);
    // Either outcome brings the links back, and a right answer does so before the page opens. The
    // callback is moved into the closure because it runs after this method has returned.
    parentalGateView->Setup(WhileAlive([this, successCallback = std::move(successCallback)] {
                                CloseParentalGate();
                                successCallback();
                            }),
                            WhileAlive([this] { CloseParentalGate(); }));
}

void SettingsSupportView::CloseParentalGate() {
    // The pointer is set from outside, by SettingsWindowView::Awake, so it is tested here.
    if (parentalGateView) parentalGateView->SetActive(false);
    supportContainer->SetActive(true);
}

void SettingsSupportView::HelpButtonClicked() {
    UIManager::ShowHelpMenu();
    // The view does not know its window and looks for it among its parents; without one, only the
    // help menu opens.
    if (const auto window = GetObject().GetInParents<WindowScript>()) window->Close();
}

void SettingsWindowView::Awake() {
    // The class tab uses the popup without testing for it, so it must be set before a code can be
    // submitted.
    classView->alertPopupView = alertPopupView;
    supportView->parentalGateView = parentalGateView;
    // Show selects the group's first button, so the group is set up before that call.
    customRadioButtonGroup->Initialize();
    accountButton->OnClick.Add(this, &SettingsWindowView::ClickAccountBtn);
    classButton->OnClick.Add(this, &SettingsWindowView::JoinClass);
    supportButton->OnClick.Add(this, &SettingsWindowView::ClickSupportBtn);
    logoutButton->OnClick.Add(this, &SettingsWindowView::Logout);
    cancelLogoutButton->OnClick.Add(this, &SettingsWindowView::CancelLogout);
    confirmLogoutButton->OnClick.Add(this, &SettingsWindowView::ConfirmLogout);
    musicButton->OnValueChanged.Add(this, [this] {
        // True saves the change for the player, unlike the music button outside the base. The
        // button's own value is not read: SoundManager switches, and SetVolumeButtons then shows
        // the result.
        SoundManager::ToggleMusic(true);
        SetVolumeButtons();
    });
    soundButton->OnValueChanged.Add(this, [this] {
        SoundManager::ToggleSound();
        SetVolumeButtons();
    });
    Show();
}

void SettingsWindowView::Show() {
    logoutPopup->SetActive(false);
    parentalGateView->SetActive(false);
    // The marked button and the visible tab are set separately, so both lines must mean the same
    // tab.
    customRadioButtonGroup->SetFirstToSelected();
    ShowTab(0);
    SetVolumeButtons();
}

// 0 is the account, 1 the class and 2 the support tab; another number would hide all three. The
// first two leave through Hide, which empties their input fields, while the support tab has none
// and is just switched off.
void SettingsWindowView::ShowTab(int tab) {
    tab == 0 ? accountView->Show() : accountView->Hide();
    tab == 1 ? classView->Show() : classView->Hide();
    tab == 2 ? supportView->Show() : supportView->SetActive(false);
}

// Sets the switches without notifying, as their handlers would toggle the sound again. A switch is
// on when its channel is not muted, hence the negation.
void SettingsWindowView::SetVolumeButtons() {
    musicButton->SetValueWithoutNotify(!SoundManager::IsMusicMuted());
    soundButton->SetValueWithoutNotify(!SoundManager::IsSFXMuted());
}

void SettingsWindowView::Close() {
    // A repeated call on a closed window ends here.
    if (!IsAlive()) return;
    Log::Info("Close Settings Window");
    WindowScript::Close();
}

// Only asks; the logout itself waits for ConfirmLogout.
void SettingsWindowView::Logout() {
    logoutPopup->SetActive(true);
}

void SettingsWindowView::CancelLogout() {
    logoutPopup->SetActive(false);
}

void SettingsWindowView::ConfirmLogout() {
    // Tracked first, while the player is still signed in. The window then closes before the logout
    // starts.
    Track("ClickBtn:Logout");
    Close();
    SceneManager::Logout(true);
}
