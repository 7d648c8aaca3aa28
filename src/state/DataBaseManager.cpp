// When the base is saved, and what else leaves through its owner. The changes are in DataBaseManagerChanges.cpp.

#include "state/DataBaseManager.h"

#include "api/BaseView.h"
#include "api/FriendsList.h"
#include "api/Player.h"
#include "api/endpoints/Callbacks.h"
#include "api/platform/ClassAPI.h"
#include "api/platform/SeasonAPI.h"
#include "core/Config.h"
#include "core/Constants.h"
#include "core/GameRun.h"
#include "core/PlayReports.h"
#include "core/Session.h"
#include "engine/runtime/Application.h"
#include "engine/storage/Preferences.h"
#include "engine/text/Numbers.h"
#include "net/QuillhavenResponseProxy.h"
#include "net/SocketIOWrapper.h"
#include "records/AttackRecord.h"
#include "state/saving/SavedBases.h"

namespace {

constexpr float SecondsToFirstSave = 3;

/// The repeating save of the signed-in game, which ends with it.
struct RepeatingSave {
    RoutineHandle tick;

    RepeatingSave() = default;
    // A copy would stop the tick it shares with the original as soon as it was destroyed.
    RepeatingSave(const RepeatingSave&) = delete;
    RepeatingSave& operator=(const RepeatingSave&) = delete;
    ~RepeatingSave() { tick.Stop(); }
};

// Turns an HTTP status into the yes or no of Done. Only 200 is a success; a 201 or 404 reports
// false.
FriendsList::StatusCallback Reporting(DataBaseManager::Done callback) {
    return [callback = std::move(callback)](int status) {
        Log::Info("{}", Http::StatusName(status));
        Notify(callback, status == 200);
    };
}

} // namespace

void DataBaseManager::HandleOnPlayerInitEvent() {
    const auto environment = Config::GetSelectedEnvionment();
    PlayReports::Current().SignedIn(Player::Read().playerID, environment);
    Log::Info("Analytics has been initalized.");
    TrackClassAndGradeSelection();
    Brimwold::Class::ClassAPI::GetInstance()->Init(environment, QuillhavenResponseProxy::GetInstance());
    Brimwold::Season::SeasonAPI::GetInstance()->Init(environment, QuillhavenResponseProxy::GetInstance());
    SocketIOWrapper::Connect(std::to_string(Player::GetEducationUserId()), Player::GetClassCode(),
                             Player::GetUsername());
    StartInvokeSaveDataBase();
    // Looks the part up itself instead of calling Events, which throws when there is none; here
    // the mailbox is then simply not announced.
    if (auto* heard = GameRun::CurrentPart<Heard>(); heard && !Player::IsInTutorial()) heard->OnMailboxWanted.Raise();
}

DataBaseManager::Heard& DataBaseManager::Events() {
    auto* heard = GameRun::CurrentPart<Heard>();
    if (!heard) throw std::logic_error("the base is heard only once the game has started");
    return *heard;
}

void DataBaseManager::TrackClassAndGradeSelection() {
    const int registered = Preferences::GetInt("UserRegistered", -1);
    // -1 stands for a choice that was never stored, so there is nothing to report. A stored 1 is
    // reported as registered, any other value as not.
    if (registered == -1) return;
    // A missing grade reads as "none", which is no number, so the choice is logged as an error and
    // not reported.
    const auto grade = ParseFloat(Preferences::GetString("UserRegistered_Grade", "none"));
    if (!grade) return Log::Error("Couldn't parse selected grade to float");
    PlayReports::Current().GradeChosen(registered == 1, *grade);
}

void DataBaseManager::StartInvokeSaveDataBase() {
    auto* repeating = Session::CurrentPart<RepeatingSave>();
    if (!repeating) return Log::Warning("Nothing repeats a save while nobody is signed in");
    // This runs again at every profile load, so the former tick is stopped first; otherwise two
    // would save side by side.
    repeating->tick.Stop();
    // The first save comes after 3 seconds, the later ones at the interval that the session's
    // rules give.
    repeating->tick =
        Owner::Program().Repeat(SecondsToFirstSave, Session::CurrentRules().secondsBetweenSaves, SaveDataBase);
}

void DataBaseManager::StopInvokeRepeatingMethods() {
    if (auto* repeating = Session::CurrentPart<RepeatingSave>()) repeating->tick.Stop();
}

// Each tick also offers the queued attacks for sending, whether or not the base has changed, which
// is how an attack that did not get through is tried again. The view is refreshed even when no
// base is loaded for saving, as long as the player is logged in.
void DataBaseManager::SaveDataBase() {
    if (const auto saver = SavedBases::Current()) {
        if (saver->HasUnsavedChanges()) SendUpdate();
        saver->SendAttack();
    }
    if (auto* base = BaseView::Current(); base && Player::Read().loggedIn) {
        base->UpdateAttacksAndDefenses();
        base->UpdateFriendReqAlert();
    }
}

void DataBaseManager::SendUpdate(Done callback, bool allowUnsafe) {
    Log::Info("send update called");
    // The answer remembers the sign-in it was asked in. If that has ended by the time the save is
    // answered, the callback is dropped, so it cannot act on the next player's game.
    const auto answer = [callback = std::move(callback), period = SignInPeriod::Current()](bool saved) {
        if (!period.HasEnded()) Notify(callback, saved);
    };
    // Without a loaded base the answer is false, and it is posted to the loop, so the callback
    // does not run inside this call.
    if (const auto saver = SavedBases::Current())
        saver->Save(answer, allowUnsafe);
    else
        Loop::Post([answer] { answer(false); });
}

// False while no base is loaded, since the first test keeps the second from reaching through null.
bool DataBaseManager::ShouldUpdate(SaveKey key) {
    return SavedBases::Current() && SavedBases::Current()->IsDirty(key);
}

void DataBaseManager::OnApplicationQuit() {
    Log::Info("Application ending after {} seconds", Time::Now());
    // The callback below and FlushAll each take this handle along, which keeps the program from
    // ending before their saves are answered.
    const auto delay = Application::DelayQuit();
    if (Player::Read().loggedIn) {
        PlayReports::Current().SignedOut(true);
        // Even with nothing to save, the session log goes out with it.
        if (!SavedBases::Current() || !SavedBases::Current()->HasUnsavedChanges()) SendUpdate([delay](bool) {});
    }
    // Stands outside the login check, so it runs even when nobody is signed in. A base with
    // unsaved changes is left to this call, which is why SendUpdate above covers only the other
    // case.
    SavedBases::FlushAll(delay);
}

// The attack joins the queue before anything is sent, so a failed sending leaves it to the next
// tick of SaveDataBase. Without a loaded base there is no queue, and the attack is dropped with a
// warning.
void DataBaseManager::SendorQueueAttack(const AttackRecord& attackData) {
    const auto saver = SavedBases::Current();
    if (!saver) return Log::Warning("An attack cannot be sent while nobody's base is loaded");
    saver->QueueAttack(ToFlatJson(attackData));
    saver->SendAttack();
}

// Reports the request to the play reports and sends it without a callback; SendFriendRequest alone
// makes no such report.
void DataBaseManager::SendorQueueRequest(const FriendRequest& reqData) {
    PlayReports::Current().FriendRequestSent(reqData.toUsername);
    SendFriendRequest(reqData);
}

void DataBaseManager::SendFriendRequest(const FriendRequest& reqData, Done callback) {
    FriendsList::SendRequest(reqData, Reporting(std::move(callback)));
}

void DataBaseManager::AcceptFriend(const FriendRequest& reqData, Done callback) {
    FriendsList::AcceptFriend(reqData, Reporting(std::move(callback)));
}

void DataBaseManager::DeleteFriend(const FriendRequest& reqData, Done callback) {
    FriendsList::DeleteFriend(reqData, Reporting(std::move(callback)));
}
