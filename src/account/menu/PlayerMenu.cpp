/*
 * Runs the player menu with its pages, and the windows for the account, the grade and a changed
 * username. The menu keeps one page at a time, made from a template by name, and replaces it when
 * another tab is chosen. Pages and windows fill themselves from the player and season state as
 * they awake, and send changes to the server from their buttons. Answers arrive later, so their
 * handlers are wrapped in WhileAlive and give back the button that was disabled for the request.
 */
#include "account/menu/PlayerMenu.h"

#include "account/classic/PasswordValidator.h"
#include "account/settings/OutsidePages.h"
#include "account/settings/ParentalGate.h"
#include "api/LoginChallenge.h"
#include "api/Player.h"
#include "api/endpoints/UserAPI.h"
#include "api/platform/ClassAPI.h"
#include "core/notices/NotifAlertController.h"
#include "core/windows/UIManager.h"
#include "engine/runtime/Templates.h"
#include "engine/runtime/Time.h"
#include "engine/text/Strings.h"
#include "engine/text/Utf8.h"
#include "hud/gates/FeatureGateButton.h"
#include "progression/season/Season.h"
#include "questions/QuestionManager.h"
#include "state/DataBaseManager.h"
#include "telemetry/AnalyticsController.h"
#include "telemetry/AnalyticsDispatcher.h"

namespace {

constexpr int ClassCodeLength = 6;
constexpr float PasswordChangeSeconds = 300;

// Returns the text for a failed class check and sets how long it stays up: 10 seconds for a locked
// or full class, whose messages tell the player what to do, and 5 for anything else.
const char* ClassCheckRefusal(const Error& error, float& seconds) {
    using namespace Brimwold::Class;
    seconds = 10;
    if (error.kind == ClassLockedException)
        return "You cannot join the class because your teacher has locked it. \n\nPlease ask your teacher to unlock "
               "the class and then try again.";
    if (error.kind == ClassFullException)
        return "You cannot join the class because it is full. Please ask your teacher for help with the class and "
               "then try again.";
    seconds = 5;
    return "There was an unexpected error. Please try again later.";
}

} // namespace

// The home page.

void HomeScreenController::Awake() {
    instance = this;
    btnSeasonIcon->OnClick.Add(this, [] {
        UIManager::ShowNewSeasonWindow(true);
        // The menu may be absent, so it is looked up when the button is pressed.
        if (const auto menu = PlayerMenuController::instance) menu->Close();
    });
    // The button and the Enter key lead to the same submission.
    updateConfirm->OnClick.Add(this, &HomeScreenController::SubmitJoinClass);
    updateClassField->OnSubmit.Add(this, &HomeScreenController::SubmitJoinClass);
    updateCancel->OnClick.Add(this, &HomeScreenController::CloseUpdateClass);
    updateDone->OnClick.Add(this, &HomeScreenController::CloseUpdateClass);
    joinClassButton->OnClick.Add(this, &HomeScreenController::OpenUpdateClass);
    // The account and grade buttons appear where their windows exist, so that neither opens
    // nothing.
    accountButton->SetActive(UIManager::HasWindow("AccountWindow"));
    accountButton->OnClick.Add(this, [] { UIManager::ShowAccountWindow(); });
    gradeButton->SetActive(UIManager::HasWindow("SelectGradeWindow"));
    gradeButton->OnClick.Add(this, [] { UIManager::ShowSelectGradeWidnow(); });
}

void HomeScreenController::Start() {
    seasonProgress->SetActive(Season::currentSeason() != nullptr);
    ShowSeasonFigures();
    SetupAvatar();
    updateClassPrompt->SetActive(false);
    // The menu sets showUpdateClass before it makes this page, and Start picks it up. This has to
    // follow the line that hides the prompt, which would otherwise close it again.
    if (const auto menu = PlayerMenuController::instance; menu && menu->showUpdateClass) OpenUpdateClass();
}

// Leaves the labels untouched when there is no season; Start hides their panel in that case.
void HomeScreenController::ShowSeasonFigures() {
    const auto season = Season::currentSeason();
    if (!season) return;
    const SeasonProgress& progress = season->progress;
    const int tier = progress.currentTierId;
    textCurrentTier->SetText(fmt::format("Tier {}", tier));
    // The last tier has no next one, so its label is empty: with 10 tiers, tier 9 shows "Tier 10"
    // and tier 10 shows nothing.
    textNextTier->SetText(tier < season->tierCount ? fmt::format("Tier {}", tier + 1) : "");
    nextTierAmulets->SetText(fmt::format("{}/{}", progress.totalSeasonAmulets, season->GetTotalSeasonAmulets()));
    totalAmulets->SetText(std::to_string(progress.totalSeasonAmulets));
    totalTierProgress->SetText(fmt::format("{}/{}", tier, season->tierCount));
    seasonName->SetText(season->GetShortNameForText());
    seasonTimeLeft->SetText(season->seasonOver ? season->GetShortNameForText() + " is Over!" : season->timeLeft.season);
    seasonProgressController->Set("value", season->GetTierPercentComplete());
}

void HomeScreenController::SetupAvatar() {
    avatar->ShowCompleteAvatar(DataBaseManager::GetAvatarData(), false);
    avatar->ShowAvatarDance("dance");
}

void HomeScreenController::OpenUpdateClass() {
    updateClassPrompt->SetActive(true);
    // The prompt may still show the success panel of an earlier join, so it is put back to the
    // entry panel.
    ShowSubmit(true);
    updateClassField->Focus();
}

void HomeScreenController::CloseUpdateClass() {
    updateClassPrompt->SetActive(false);
    // In the tutorial, closing the prompt closes the whole menu too, whether or not a class was
    // joined.
    if (Player::IsInTutorial())
        if (const auto menu = PlayerMenuController::instance) menu->Close();
}

// The entry panel and the success panel are never shown together.
void HomeScreenController::ShowSubmit(bool submitting) {
    updateSubmit->SetActive(submitting);
    updateSuccess->SetActive(!submitting);
}

// Joining takes two requests. The code is checked first, which can refuse a locked or full class,
// and Join follows if the check passes. A code of the wrong length is turned down without a
// request.
void HomeScreenController::SubmitJoinClass() {
    updateClassErrorText->SetText("");
    const std::string code = ToUpper(updateClassField->Text());
    // The field shows the code as it will be sent: "ab12cd" becomes "AB12CD".
    updateClassField->SetTextWithoutNotify(code);
    if (Utf8Length(code) != ClassCodeLength) return updateClassErrorText->SetText("Class Code Incorrect");
    // Stays disabled through both requests. A failed check enables it here, and otherwise the
    // answer to Join does.
    updateConfirm->SetInteractable(false);
    Brimwold::Class::ClassAPI::GetInstance()
        ->CheckClassCode(code)
        .Then(WhileAlive([this, code] { Join(code); }))
        .Catch(WhileAlive([this](const Error& error) {
            updateConfirm->SetInteractable(true);
            float seconds = 0;
            const char* refusal = ClassCheckRefusal(error, seconds);
            UIManager::ShowAlert(refusal, seconds);
        }));
}

// Sends the join itself. The player's own state changes after a 200 and not before; any other
// status leaves the prompt open with the server's message, or a general one when that is empty.
void HomeScreenController::Join(const std::string& code) {
    Marrowbright::API::UserAPI::JoinClass(code, WhileAlive([this, code](int status, const Json& answer) {
                                              updateConfirm->SetInteractable(true);
                                              Log::Info("Join class answered {}", status);
                                              if (status != 200) {
                                                  AnalyticsController::JoinedClass(code, false, false);
                                                  const std::string message = StringField(answer, "message");
                                                  return updateClassErrorText->SetText(
                                                      message.empty() ? "Error Joining Class." : message);
                                              }
                                              AnalyticsController::JoinedClass(code, true, false);
                                              // The player's class is recorded first, and the
                                              // nickname is updated after it.
                                              Player::JoinedClass(code);
                                              Player::UpdateClassNickname();
                                              ShowSubmit(false);
                                          }));
}

// The challenges page.

void ChallengeController::InitChallenge(const Challenges::Challenge& challenge) {
    // A challenge without recorded progress counts as 0 done.
    desciptText->SetText(challenge.name);
    const auto progress = Challenges::FindChallengeProgress(challenge.challengeId);
    const int done = progress ? progress->count : 0;
    // At least 1, so that the division below never has a zero under it: a count of 0 with nothing
    // done shows "0/1".
    const int needed = std::max(challenge.count, 1);
    // Progress beyond the goal is cut off in both the bar and the text: 12 done of 10 gives a full
    // bar and "10/10".
    progressController->Set("value", std::clamp(float(done) / float(needed), 0.f, 1.f));
    progressController->Set("text", fmt::format("{}/{}", std::min(done, needed), needed));
}

void ChallengeListController::InitChallenges(const std::vector<Challenges::Challenge>& challenges,
                                             const std::string& title) {
    titleLabel->SetText(title);
    // Old entries are removed first, so that filling the list again does not add to them.
    challegesParent->DestroyChildren();
    for (const Challenges::Challenge& challenge : challenges)
        Templates::Create<ChallengeController>("ChallengeEntry", &*challegesParent)->InitChallenge(challenge);
}

void ChallengeScreenController::Awake() {
    instance = this;
    const auto season = Season::currentSeason();
    // Without a season there is nothing to show; the page says so rather than failing.
    noSeason->SetActive(!season);
    // The lists need a season that is still running.
    lists->SetActive(season && !season->seasonOver);
    if (!season) return;
    seasonProgressBar->Set("value", season->GetTierPercentComplete());
    seasonNum->SetText(season->GetShortNameForText());
    seasonName->SetText(season->name);
    // A season that is over keeps its name and progress bar, but the hidden lists are not filled.
    if (season->seasonOver) return seasonTimeLeft->SetText(season->name + " is Over!");
    using Range = Common::ChallengeTimeRange;
    seasonalChallenges->InitChallenges(Challenges::GetChallengesByTimeRange(Range::Seasonly), "Seasonal Challenges");
    dailyChallenges->InitChallenges(Challenges::GetChallengesByTimeRange(Range::Daily), "Daily Challenges");
    weeklyChallenges->InitChallenges(Challenges::GetChallengesByTimeRange(Range::Weekly), "Weekly Challenges");
    seasonTimeLeft->SetText(season->timeLeft.season);
}

// The login-reward page.

void LoginChallengeDay::Init(bool unlocked, const RewardPtr& reward) {
    // One tile of the reward row. A day without a reward keeps its tile and hides the picture.
    check->SetActive(unlocked);
    Set("unlocked", unlocked);
    // A locked day keeps the colour that its label already has.
    if (unlocked) dayText->SetColor({1, 1, 1, 1});
    assetThumb->SetActive(reward != nullptr);
    if (reward) assetThumb->SetInfoFromReward(reward, 1);
}

void LoginChallengeScreenController::Awake() {
    instance = this;
    InitCurrentDay(Player::GetLoginInARow(7));
}

void LoginChallengeScreenController::InitCurrentDay(int day) {
    currentDayText->SetText(fmt::format("DAY {}", day));
    // Days count from 1 and the array from 0. On day 3, tiles 1 to 3 are unlocked and the later
    // ones stay locked; a day beyond the last tile unlocks them all.
    for (int tile = 1; tile <= int(days.size()); ++tile)
        days[tile - 1]->Init(day >= tile, LoginChallenge::GetDayReward(tile));
}

// The menu.

void PlayerMenuController::Awake() {
    instance = this;
    homeBtn->OnClick.Add(this, &PlayerMenuController::ShowHomeScreen);
    friendsListBtn->OnClick.Add(this, &PlayerMenuController::ShowFriendsList);
    // Tabs whose page, window or link does not exist here are hidden.
    friendsListBtn->SetActive(Templates::Exists("FriendsListController"));
    seasonBtn->SetActive(UIManager::HasWindow("SeasonMenuWindow"));
    seasonBtn->OnClick.Add(this, [this] {
        UIManager::ShowNewSeasonWindow(false);
        Close();
    });
    objectivesBtn->OnClick.Add(this, &PlayerMenuController::ShowChallengeScreen);
    loginChallengeBtn->OnClick.Add(this, &PlayerMenuController::ShowLoginChallenge);
    chronicleBtn->SetActive(OutsidePages::IsOffered("newsletter"));
    chronicleBtn->OnClick.Add(this, &PlayerMenuController::ShowChronicle);
    const auto chronicleGate = chronicleBtn->GetObject().GetOrAdd<FeatureGateButton>();
    // The feature and its name are set before SetStandardFeatureButton, which is called on a gate
    // that already knows what it guards.
    chronicleGate->feature = FeatureGates::FEATURE::CHRONICLE;
    chronicleGate->nameToUse = "The Chronicle";
    chronicleGate->SetStandardFeatureButton();
    // Comes last, so that the menu opens on the home page with its tabs already set up.
    ShowHomeScreen();
}

// The page has to exist as well as have the right name; before the first page is made, this is
// false for every name.
bool PlayerMenuController::Shows(const std::string& page) const {
    return currentWindow && currentPage == page;
}

// Replaces the current page. The old one is destroyed before the new one is made, so two pages
// never share the container. Callers ask Shows first, which keeps a page and what was typed in it
// when its own tab is pressed.
Ref<Object> PlayerMenuController::ShowPage(const std::string& name) {
    if (currentWindow) currentWindow->Destroy();
    currentWindow = Templates::Create(name, &*pageContainer);
    currentPage = name;
    return currentWindow;
}

// Marks one tab and clears the others in the same pass, so no record of the previous tab is
// needed.
void PlayerMenuController::SelectButton(const Button& button) {
    for (Button* tab :
         {&*homeBtn, &*friendsListBtn, &*seasonBtn, &*objectivesBtn, &*loginChallengeBtn, &*chronicleBtn}) {
        // Pressing the tab that shows reopens nothing.
        tab->SetSelected(tab == &button);
    }
}

void PlayerMenuController::ShowHomeScreen() {
    SelectButton(*homeBtn);
    // Remembered as the place that the next screen report says the player came from.
    from_screen = "player_menu";
    if (!Shows("PlayerMenuHome")) ShowPage("PlayerMenuHome");
}

void PlayerMenuController::ShowFriendsList() {
    SelectButton(*friendsListBtn);
    // Reported before from_screen changes, since the report needs the screen being left. Going
    // from home to friends reports "friends_list" from "player_menu".
    AnalyticsController::ReportScreenVisit("friends_list", from_screen);
    from_screen = "friends_list";
    if (!Shows("FriendsListController")) ShowPage("FriendsListController");
}

void PlayerMenuController::ShowChallengeScreen() {
    // Returns before the tab is selected, so in the tutorial the page and its tab stay as they
    // were.
    if (Player::IsInTutorial()) return;
    SelectButton(*objectivesBtn);
    AnalyticsController::ReportScreenVisit("season_challenges", from_screen);
    AnalyticsController::InfoScreenViewed("season_challenges");
    from_screen = "season_challenges";
    if (!Shows("PlayerMenuChallenges")) ShowPage("PlayerMenuChallenges");
}

void PlayerMenuController::ShowLoginChallenge() {
    SelectButton(*loginChallengeBtn);
    // As with the other pages, the visit is reported while from_screen still names the previous
    // one.
    AnalyticsController::ReportScreenVisit("login_challenge", from_screen);
    AnalyticsController::InfoScreenViewed("login_challenge");
    from_screen = "login_challenge";
    if (!Shows("PlayerMenuLoginReward")) ShowPage("PlayerMenuLoginReward");
}

void PlayerMenuController::ShowChronicle() {
    // Checked again on the press, whatever the button shows. No tab is selected and from_screen
    // stays, because the menu keeps its current page.
    if (!FeatureGates::HasFeatureUnlocked(FeatureGates::FEATURE::CHRONICLE)) return;
    AnalyticsController::ReportScreenVisit("chronicle", from_screen);
    // The newsletter is outside the game, so a grown-up opens it.
    ShowParentGate(WhileAlive([this] { ConfirmChronicle(); }));
}

void PlayerMenuController::ConfirmChronicle() {
    // The grown-up who passed the gate is the one to tell when the device cannot show the page.
    if (!OutsidePages::Open("newsletter"))
        UIManager::ShowAlert("The news page can't be opened on this device. Please try again on one with a web browser "
                             "and the internet.",
                             6);
}

void PlayerMenuController::OpenUpdateClass() {
    // Set before the home page is shown, because that page reads it as it starts.
    showUpdateClass = true;
    ShowHomeScreen();
}

void PlayerMenuController::Close() {
    // Several handlers close the menu, so a call after it has gone must do nothing. Otherwise the
    // notices would be played again.
    if (!IsAlive()) return;
    NotifAlertController::PlayQueue();
    WindowScript::Close();
}

// The account window.

void AccountWindowScript::Awake() {
    // The form for a new password starts hidden, and ShowResetPassword decides whether it may
    // open.
    resetPassword->SetActive(false);
    const std::string username = Player::GetUsername();
    username1->SetText(username);
    // The label's own text is kept as a lead-in, and the username is added to its end.
    username2->SetText(username2->Text() + username);
    classCode->SetText(Player::GetClassCode());
    // A player without a class sees no class code at all.
    classCode->SetActive(!Player::GetClassCode().empty());
    passwordUpdated->SetActive(false);
    showResetButton->OnClick.Add(this, &AccountWindowScript::ShowResetPassword);
    cancelButton->OnClick.Add(this, &AccountWindowScript::CancelResetPassword);
    confirmButton->OnClick.Add(this, &AccountWindowScript::ConfirmResetPassword);
}

// Opens the form early in a session and otherwise explains why not. The button and the form change
// places, and CancelResetPassword swaps them back.
void AccountWindowScript::ShowResetPassword() {
    AnalyticsDispatcher::TrackWindowEvent(WindowID, "ClickBtn:ShowResetPassword");
    // Seconds since the sign-in. At 299 the form opens; at 300 the alert comes instead.
    const float since = float(Time::Now()) - Player::Read().loginTime;
    Log::Info("Time since Login {}", since);
    // The server holds to the same rule, from the moment that the session's token was issued.
    if (since < PasswordChangeSeconds) {
        showResetButton->SetActive(false);
        return resetPassword->SetActive(true);
    }
    UIManager::ShowAlert(
        "You have to do this in your first 5 minutes of a session. Logout and Login to change your password!", 3);
}

void AccountWindowScript::CancelResetPassword() {
    AnalyticsDispatcher::TrackWindowEvent(WindowID, "ClickBtn:Cancel");
    resetPassword->SetActive(false);
    showResetButton->SetActive(true);
    // Both fields are emptied, so that a typed password does not wait there for the next opening.
    pass1->SetTextWithoutNotify("");
    pass2->SetTextWithoutNotify("");
}

void AccountWindowScript::ConfirmResetPassword() {
    AnalyticsDispatcher::TrackWindowEvent(WindowID, "ClickBtn:ConfirmPasswordReset");
    PasswordValidator validator;
    // The rules are checked before any request. The first that fails gives the alert, and the form
    // stays open with its text.
    if (!validator.Verify(pass1->Text(), pass2->Text())) return UIManager::ShowAlert(validator.errorMsg, 3);
    // Disabled until the answer comes, so that a second press cannot send the change twice.
    confirmButton->SetInteractable(false);
    Marrowbright::API::UserAPI::UpdatePassword(pass1->Text(), WhileAlive([this](bool success) {
                                                   confirmButton->SetInteractable(true);
                                                   if (!success)
                                                       return UIManager::ShowAlert(
                                                           "Update password error. Password not updated.", 3);
                                                   passwordUpdated->SetText("Password Updated Successfully!");
                                                   passwordUpdated->SetActive(true);
                                                   // Puts the form away after a success, which also
                                                   // empties the fields. After a failure they keep
                                                   // their text for another try.
                                                   CancelResetPassword();
                                               }));
}

// The grade.

void SelectGradeController::Awake() {
    instance = this;
    for (const Ref<Object>& child : gradeButtons->Children()) {
        // Children without a Button get one, so every child of the container can be chosen.
        const auto button = child->GetOrAdd<Button>();
        // The grade is read from the button's own "grade" text at the moment of the press.
        button->OnClick.Add(this, [this, button] { SelectButton(*button, button->GetText("grade")); });
    }
    submitButton->OnClick.Add(this, &SelectGradeController::SubmitGrade);
    // The guide waits for the grade, so in the tutorial the chooser stays until one is chosen.
    const std::string grade = Player::GetGrade();
    // An empty grade and "-1" both count as not chosen. Outside the tutorial, or with a grade
    // already set, the close button stays.
    if (const Ref<Object> close = GetObject().Find("Close");
        close && Player::IsInTutorial() && (grade.empty() || grade == "-1"))
        close->SetActive(false);
}

// Keeps a single choice. The previous button is released before the new one is marked, so choosing
// the same button twice still leaves it selected. The chosen button is disabled while it is the
// choice.
void SelectGradeController::SelectButton(Button& button, const std::string& grade) {
    if (selectedButton) {
        selectedButton->SetInteractable(true);
        selectedButton->SetSelected(false);
    }
    button.SetInteractable(false);
    button.SetSelected(true);
    selectedButton = &button;
    selectedGrade = grade;
}

void SelectGradeController::SubmitGrade() {
    // Nothing is selected when the window opens, even for a player who already has a grade.
    if (selectedGrade.empty()) return UIManager::ShowAlert("Select a grade first!", 3);
    submitButton->SetInteractable(false);
    // The grade is copied into the handler, because another button may be chosen before the answer
    // arrives. The copy is the one that was sent.
    Marrowbright::API::UserAPI::UpdateGrade(selectedGrade, WhileAlive([this, grade = selectedGrade](bool success) {
                                                submitButton->SetInteractable(true);
                                                if (!success)
                                                    return UIManager::ShowAlert(
                                                        "Grade update falied, please try again! " + grade, 3);
                                                // The server is sent "6", while the player's own
                                                // record holds "6+"; other grades are kept as they
                                                // are.
                                                Player::SetGrade(grade == "6" ? "6+" : grade);
                                                // Moves on to another question under the new grade,
                                                // where questions are running.
                                                if (QuestionManager::instance)
                                                    QuestionManager::instance->NextQuestion();
                                                // Reached on success alone; after a failure the
                                                // window stays, so that the player can try again.
                                                Close();
                                            }));
}

// The username notice.

void UsernameFixWindow::Awake() {
    // Shows the new username, then has the player type it as practice. The steps go from the
    // notice to the entry, and from there to success or to a second look at the name, which leads
    // back to the entry.
    const auto& profile = Player::Read().playerResponse;
    // Both the profile and its record of the change may be absent; the old name is then empty.
    const std::string oldName =
        profile && profile->usernameChanged ? profile->usernameChanged->oldUsername : std::string();
    textUsername->SetText(Player::GetUsername());
    textOldUserName->SetRichText("An error was detected and your username <b><color=yellow>" + oldName +
                                 "</color></b> has been reset. Your new Quillhaven username is now:");
    btnGotIt->OnClick.Add(this, &UsernameFixWindow::HandleBtnGotItOnClick);
    btnCheckUsername->OnClick.Add(this, &UsernameFixWindow::HandleBtnCheckUsernameOnClick);
    inputFieldUsername->OnSubmit.Add(this, &UsernameFixWindow::HandleBtnCheckUsernameOnClick);
    btnCheckUsernameAgain->OnClick.Add(this, &UsernameFixWindow::HandleBtnCheckUsernameAgainOnClick);
    btnDone->OnClick.Add(this, &UsernameFixWindow::HandleBtnDoneOnClick);
}

void UsernameFixWindow::HandleBtnGotItOnClick() {
    step01->SetActive(false);
    step02->SetActive(true);
    inputFieldUsername->Focus();
}

void UsernameFixWindow::HandleBtnCheckUsernameOnClick() {
    // The comparison is exact, so a difference in capitals or a stray space counts as wrong.
    const bool same = inputFieldUsername->Text() == Player::GetUsername();
    step02->SetActive(false);
    (same ? stepSuccess : stepFail)->SetActive(true);
    (same ? textUsernameSuccess : textUsernameAgain)->SetText(Player::GetUsername());
}

void UsernameFixWindow::HandleBtnCheckUsernameAgainOnClick() {
    // The field is not cleared, so the player can correct the earlier attempt.
    stepFail->SetActive(false);
    step02->SetActive(true);
    inputFieldUsername->Focus();
}

// Marks the change as seen in the player's profile before closing. Without a profile or a recorded
// change there is nothing to mark, and the window just closes.
void UsernameFixWindow::HandleBtnDoneOnClick() {
    // The server marked the notice as seen when it served it; this session must not show it again either.
    if (auto* profile = Player::EditProfile(); profile && profile->usernameChanged)
        profile->usernameChanged->isPopupSeen = true;
    Close();
}
