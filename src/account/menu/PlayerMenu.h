/*
 * Declares the player's own menu with its pages, and separate windows for the account, the grade
 * and the username. PlayerMenuController is the frame: it keeps the open page both as an object
 * and by name, while the home, challenge and login-gift pages are Elements with controllers of
 * their own. Several classes hold a static instance reference, one per class for the whole
 * program. Widgets are tied to members through Child, built from its owner and a name string, so
 * class and layout have to agree on those strings.
 */
#pragma once

#include "core/windows/WindowRoles.h"
#include "core/windows/WindowScript.h"
#include "hud/thumbnails/AssetThumbnail.h"
#include "hud/thumbnails/AvatarThumb.h"
#include "progression/season/Challenges.h"

/// The home page: the avatar, the season so far, and joining a class by its code.
class HomeScreenController : public Element {
public:
    // Being inline, the static has a single definition however many source files include this
    // header. It has room for one object, so a second live page could not be registered beside the
    // first.
    static inline Ref<HomeScreenController> instance;

    void OpenUpdateClass();
    void CloseUpdateClass();
    void ShowSubmit(bool submitting);
    void SubmitJoinClass();
    void SetupAvatar();

private:
    void Awake() override;
    void Start() override;
    void ShowSeasonFigures();
    // Takes the code as an argument, whereas the public SubmitJoinClass takes none: callers
    // outside the page can start a join but cannot pass in a code of their own.
    void Join(const std::string& code);

    // Members are initialised in the order they are declared, after the Element base, so passing
    // this along here is allowed. The string is independent of the member's name: renaming the
    // member leaves the binding alone, while editing the string changes which child is meant.
    Child<AvatarThumb> avatar{this, "Avatar"};
    Child<Object> seasonProgress{this, "SeasonProgress"};
    Child<Element> seasonProgressController{this, "SeasonProgressController"};
    Child<Button> btnSeasonIcon{this, "btnSeasonIcon"};
    Child<Label> textCurrentTier{this, "textCurrentTier"};
    Child<Label> textNextTier{this, "textNextTier"};
    Child<Label> nextTierAmulets{this, "NextTierAmulets"};
    Child<Label> totalAmulets{this, "TotalAmulets"};
    Child<Label> totalTierProgress{this, "TotalTierProgress"};
    Child<Label> seasonName{this, "SeasonName"};
    Child<Label> seasonTimeLeft{this, "SeasonTimeLeft"};
    Child<Object> updateClassPrompt{this, "UpdateClassPrompt"};
    Child<InputField> updateClassField{this, "UpdateClassField"};
    Child<Object> updateSubmit{this, "UpdateSubmit"};
    Child<Object> updateSuccess{this, "UpdateSuccess"};
    Child<Label> updateClassErrorText{this, "UpdateClassErrorText"};
    Child<Button> updateConfirm{this, "UpdateConfirm"};
    Child<Button> updateCancel{this, "UpdateCancel"};
    Child<Button> updateDone{this, "UpdateDone"};
    Child<Button> accountButton{this, "AccountButton"};
    Child<Button> gradeButton{this, "GradeButton"};
    Child<Button> joinClassButton{this, "JoinClassButton"};
};

/// One challenge and how far the player has got with it.
class ChallengeController : public Element {
public:
    void InitChallenge(const Challenges::Challenge& challenge);

private:
    Child<Label> desciptText{this, "DesciptText"};
    Child<Element> progressController{this, "progressController"};
};

// One titled list of challenges. The same class serves the seasonal, daily and weekly lists of
// ChallengeScreenController, so the heading arrives as an argument together with the challenges.
class ChallengeListController : public Element {
public:
    void InitChallenges(const std::vector<Challenges::Challenge>& challenges, const std::string& title);

private:
    Child<Label> titleLabel{this, "title"};
    Child<Object> challegesParent{this, "ChallegesParent"};
};

/// The season's challenges: season-long, daily and weekly. Without a running season the lists stay empty.
class ChallengeScreenController : public Element {
public:
    static inline Ref<ChallengeScreenController> instance;

private:
    void Awake() override;

    Child<ChallengeListController> seasonalChallenges{this, "SeasonalChallenges"};
    Child<ChallengeListController> dailyChallenges{this, "DailyChallenges"};
    Child<ChallengeListController> weeklyChallenges{this, "WeeklyChallenges"};
    Child<Element> seasonProgressBar{this, "SeasonProgressBar"};
    Child<Label> seasonName{this, "SeasonName"};
    Child<Label> seasonNum{this, "SeasonNum"};
    Child<Label> seasonTimeLeft{this, "SeasonTimeLeft"};
    Child<Object> noSeason{this, "NoSeason"};
    Child<Object> lists{this, "ChallengeLists"};
};

// One of the seven slots of LoginChallengeScreenController. Init is handed the unlocked state
// already decided, so the slot does not have to compare days itself.
class LoginChallengeDay : public Element {
public:
    void Init(bool unlocked, const RewardPtr& reward);

private:
    Child<Label> dayText{this, "DayText"};
    Child<AssetThumbnail> assetThumb{this, "AssetThumb"};
    Child<Object> check{this, "Check"};
};

/// Seven days of gifts for signing in day after day.
class LoginChallengeScreenController : public Element {
public:
    static inline Ref<LoginChallengeScreenController> instance;

    void InitCurrentDay(int day);

private:
    void Awake() override;

    Child<Label> currentDayText{this, "CurrentDayText"};
    // The outer braces open the std::array, the next pair its inner array, and each innermost pair
    // builds one Child in place. Indexes run from 0 to 6 while the names run from 1 to 7, so day 3
    // is days[2], and days[7] would be past the end.
    std::array<Child<LoginChallengeDay>, 7> days{{{this, "Day1"},
                                                  {this, "Day2"},
                                                  {this, "Day3"},
                                                  {this, "Day4"},
                                                  {this, "Day5"},
                                                  {this, "Day6"},
                                                  {this, "Day7"}}};
};

/// The player's own menu, opened from the avatar plate: one page at a time under a row of tabs.
class PlayerMenuController : public WindowScript, public LoginChallengeView {
public:
    static inline Ref<PlayerMenuController> instance;
    /// Opens the home page with the prompt for a class code.
    bool showUpdateClass = false;

    void ShowHomeScreen();
    void ShowFriendsList();
    void ShowChallengeScreen();
    // Overrides a virtual of a base class, so code that knows the menu only through that base can
    // open this page without depending on PlayerMenuController.
    void ShowLoginChallenge() override;
    void ShowChronicle();
    void ConfirmChronicle();
    void OpenUpdateClass();
    void Close() override;

private:
    void Awake() override;
    void SelectButton(const Button& button);
    Ref<Object> ShowPage(const std::string& name);
    bool Shows(const std::string& page) const;

    std::string from_screen = "player_menu";
    // currentWindow and currentPage describe the same open page, one as an object and one by name,
    // so a change of page has to keep the two in step.
    Ref<Object> currentWindow;
    std::string currentPage;

    Child<Object> pageContainer{this, "PageContainer"};
    Child<Button> homeBtn{this, "HomeBtn"};
    Child<Button> friendsListBtn{this, "FriendsListBtn"};
    Child<Button> seasonBtn{this, "SeasonBtn"};
    Child<Button> objectivesBtn{this, "ObjectivesBtn"};
    Child<Button> loginChallengeBtn{this, "LoginChallengeBtn"};
    Child<Button> chronicleBtn{this, "ChronicleBtn"};
};

/// Who the player is, and a new password in the first minutes of a session.
class AccountWindowScript : public WindowScript {
public:
    // With auto this is a const char pointer, so == against another char pointer compares
    // addresses. Make one side a std::string to compare the text.
    static constexpr auto WindowID = "AccountWindow";

    void ShowResetPassword();
    void CancelResetPassword();
    void ConfirmResetPassword();

private:
    void Awake() override;

    Child<Label> username1{this, "username1"};
    Child<Label> username2{this, "username2"};
    Child<Label> classCode{this, "classCode"};
    Child<Label> passwordUpdated{this, "passwordUpdated"};
    Child<Object> resetPassword{this, "ResetPassword"};
    Child<InputField> pass1{this, "pass1"};
    Child<InputField> pass2{this, "pass2"};
    Child<Button> showResetButton{this, "ShowResetPassword"};
    Child<Button> cancelButton{this, "CancelResetPassword"};
    Child<Button> confirmButton{this, "ConfirmResetPassword"};
};

/// The grade, which chooses the questions.
class SelectGradeController : public WindowScript {
public:
    static inline Ref<SelectGradeController> instance;

    void SelectButton(Button& button, const std::string& grade);
    void SubmitGrade();

private:
    void Awake() override;

    // The choice waits here between SelectButton and SubmitGrade, which takes no arguments. The
    // grade is kept as text, whereas the registration form holds it as an optional int.
    Ref<Button> selectedButton;
    std::string selectedGrade;

    Child<Object> gradeButtons{this, "GradeButtons"};
    Child<Button> submitButton{this, "SubmitGrade"};
};

/// Tells a player whose broken username the server replaced what the new one is, until they can type it.
class UsernameFixWindow : public WindowScript {
private:
    void Awake() override;
    void HandleBtnGotItOnClick();
    void HandleBtnCheckUsernameOnClick();
    void HandleBtnCheckUsernameAgainOnClick();
    void HandleBtnDoneOnClick();

    Child<Object> step01{this, "step01"};
    Child<Object> step02{this, "step02"};
    Child<Object> stepSuccess{this, "stepSuccess"};
    Child<Object> stepFail{this, "stepFail"};
    Child<Label> textUsername{this, "textUsername"};
    Child<Label> textOldUserName{this, "textOldUserName"};
    Child<Label> textUsernameSuccess{this, "textUsernameSuccess"};
    Child<Label> textUsernameAgain{this, "textUsernameAgain"};
    // There is one input field but two check buttons, so a first attempt and a repeated one have
    // the same text to read.
    Child<InputField> inputFieldUsername{this, "inputFieldUsername"};
    Child<Button> btnGotIt{this, "btnGotIt"};
    Child<Button> btnCheckUsername{this, "btnCheckUsername"};
    Child<Button> btnCheckUsernameAgain{this, "btnCheckUsernameAgain"};
    Child<Button> btnDone{this, "btnDone"};
};
