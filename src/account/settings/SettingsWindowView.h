/*
 * Declares the settings window and the views it is put together from: one view for each of three
 * tabs, a message box and a parental gate. The window holds them as Child members, each built from
 * its owner and an object name, and its tab handlers all lead to one method that takes a tab
 * index. The message box and the gate belong to the window, while the class and support views only
 * carry a public Ref to such an object. Those references have to be filled from outside before the
 * views make use of them.
 */
#pragma once

#include "account/settings/ParentalGate.h"
#include "core/forms/CustomPasswordField.h"
#include "core/forms/CustomRadioButtonGroup.h"
#include "core/forms/SlideToggle.h"
#include "core/windows/WindowScript.h"

/// The one message box of the settings window.
class AlertPopupView : public Element {
public:
    void DisplayWithMessage(const std::string& message);

private:
    void Awake() override;

    Child<Label> alertMessage{this, "AlertMessage"};
    Child<Button> alertOkButton{this, "OkButton"};
};

/// Who the player is, and a new password, which the server accepts only with the current one.
class SettingsAccountView : public Element {
public:
    void Show();
    void Hide();
    void SetAccountInfo();

private:
    void Awake() override;
    void ClickResetPasswordButton();
    void OnCancelPasswordButton();
    void OnContinueButton();
    void OnSubmitPasswordButton();
    void ShowError(const std::string& message);
    void EmptyFields();

    // The string, not the member's name, is what Child is given to go by, and the two often
    // differ: `oldPassword` asks for "CurrentPwTextField". A rename in the layout therefore has to
    // be repeated here, while a member can be renamed freely.
    Child<Label> username{this, "UsernameLabel"};
    Child<Label> classCode{this, "ClasscodeLabel"};
    Child<Label> classNickname{this, "ClassNicknameLabel"};
    Child<Label> incorrectPWText{this, "IncorrectPWText"};
    Child<Button> resetPasswordButton{this, "ResetPwButton"};
    Child<Object> accountInfoContainer{this, "AccountInfoContainer"};
    Child<Object> passwordResetContainer{this, "ResetPwContainer"};
    Child<Object> pwFieldsContainer{this, "PwFieldsContainer"};
    Child<Object> pwSuccessContainer{this, "PwSuccessContainer"};
    Child<CustomPasswordField> oldPassword{this, "CurrentPwTextField"};
    Child<CustomPasswordField> newPassword{this, "PwTextField"};
    Child<CustomPasswordField> newPasswordConfirm{this, "PwTextFieldConfirm"};
    Child<Button> cancelPasswordButton{this, "CancelPwButton"};
    Child<Button> submitPasswordButton{this, "SubmitPwButton"};
    Child<Button> continueButton{this, "ContinuePwButton"};
};

/// Joining a class by its code.
class SettingsClassView : public Element {
public:
    // A Ref, not a Child, because the box is no part of this view: there is no object name to find
    // it by, so the owner of the box must hand it over. The window declares a Child of this very
    // type.
    Ref<AlertPopupView> alertPopupView;

    void Show();
    void Hide();

private:
    void Awake() override;
    void SubmitCode();
    void Continue();
    void toggleErrorBorder(bool on);
    void Join(const std::string& code);

    Child<Object> redeemCodeContainer{this, "RedeemCodeContainer"};
    Child<Object> successContainer{this, "CongratsContainer"};
    Child<Object> errorContainer{this, "OopsText"};
    Child<InputField> codeInputField{this, "CodeTextField"};
    Child<Button> submitCodeButton{this, "ConfirmCodeButton"};
    Child<Button> continueButton{this, "ContinueButton"};
};

/// Help, and the pages for grown-ups, each behind the parental gate.
class SettingsSupportView : public Element {
public:
    // Handed over from outside like the message box of the class view; the window has the gate as
    // its own Child.
    Ref<ParentalGateView> parentalGateView;

    void Show();
    // Static and dependent on the id alone, so a link can be had without any settings window on
    // screen.
    static std::string GetFeedbackSurveyLink(const std::string& playerObjectId);

private:
    void Awake() override;
    // The callback is what should follow once the gate has been passed. It is taken by value, so
    // it does not depend on the lifetime of the handler that passed it.
    void ShowParentalGate(std::function<void()> successCallback);
    void CloseParentalGate();
    void HelpButtonClicked();
    void TandCButtonClicked();
    void PPButtonClicked();
    void DeleteAccButtonClicked();
    void ClickFeedbackLink();

    Child<Object> supportContainer{this, "SupportContainer"};
    Child<Button> help{this, "helpButton"};
    Child<Button> termsAndConditions{this, "tandcButton"};
    Child<Button> privacyPolicy{this, "ppolicyButton"};
    Child<Button> deleteAccount{this, "deleteAccButton"};
    Child<Button> giveFeedback{this, "givefeedbackButton"};
};

/// The settings window of the base: three tabs, the music and the sound, and logging out.
class SettingsWindowView : public WindowScript {
public:
    static constexpr auto WindowID = "SettingsWindow";

    void Close() override;

private:
    void Awake() override;
    void Show();
    // `tab` is an index: 0 is the account, 1 the class and 2 support, as the three handlers below
    // pass it. The numbers have no names, so a change of order must be made in those handlers as
    // well.
    void ShowTab(int tab);
    // These wrappers take no arguments, which lets each stand as a plain click handler while the
    // switching itself stays in ShowTab.
    void ClickAccountBtn() { ShowTab(0); }
    void JoinClass() { ShowTab(1); }
    void ClickSupportBtn() { ShowTab(2); }
    void Logout();
    void CancelLogout();
    void ConfirmLogout();
    void SetVolumeButtons();

    Child<AlertPopupView> alertPopupView{this, "AlertPopupContainer"};
    Child<SettingsAccountView> accountView{this, "AccountView"};
    Child<SettingsClassView> classView{this, "ClassView"};
    Child<SettingsSupportView> supportView{this, "SupportView"};
    Child<ParentalGateView> parentalGateView{this, "ParentalGateContainer"};
    // A plain Object, unlike the message box and the gate, which have view classes. That is why
    // its two buttons are members of the window itself.
    Child<Object> logoutPopup{this, "LogoutPopupBg"};
    Child<Button> confirmLogoutButton{this, "ConfirmLogoutButton"};
    Child<Button> cancelLogoutButton{this, "CancelLogoutButton"};
    Child<Button> logoutButton{this, "LogoutButton"};
    Child<Button> accountButton{this, "MyAccountButton"};
    Child<Button> classButton{this, "ClassButton"};
    Child<Button> supportButton{this, "SupportButton"};
    Child<CustomRadioButtonGroup> customRadioButtonGroup{this, "CustomRadioButtonGroup"};
    Child<SlideToggle> musicButton{this, "MusicBtn"};
    Child<SlideToggle> soundButton{this, "SoundBtn"};
};
