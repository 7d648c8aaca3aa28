/*
 * Loads the player's achievements and progress, notices when a goal is met, and reports it to the
 * server. GetPlayerAchievementProgress starts each round: it stores the progress,
 * BuildAchievementsList makes the list anew, and a follow-up fills the strip, adds the listeners
 * and starts CheckAllAchievements for goals that were met before anyone listened. Listeners and
 * check both end in Completed, which lets each id through once until Reset. A completion stays
 * noted in the preferences until the server acknowledges it, and isAchievementComplete counts such
 * notes as well as the loaded progress.
 */
#include "progression/achievements/AchievementManager.h"

#include "api/Player.h"
#include "api/PlayerVUviro.h"
#include "api/endpoints/AchievementAPI.h"
#include "core/Constants.h"
#include "core/QHEventManger.h"
#include "core/Session.h"
#include "engine/json/Records.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Time.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"
#include "engine/text/Numbers.h"
#include "engine/world/Art.h"
#include "hud/guidance/GuidanceManager.h"
#include "progression/achievements/AchievementOverlay.h"
#include "scene/SceneItems.h"
#include "scene/items/BaseItemScript.h"
#include "state/TutorialProgress.h"
#include "state/TutorialState.h"
#include "state/catalogue/Items.h"
#include "telemetry/AnalyticsController.h"

using Action = AchievementManager::AchievementAction;

namespace {

constexpr int VUviroPerAchievement = 5;
// The pause after each completion that CheckAllAchievements makes. Goals completed by a listener
// do not wait for it.
constexpr float SecondsBetweenCompletions = 3.5f;
/// The buildings that every base needs, in the order in which the strip offers them: Hatch, Grumbol, Figment Pool.
constexpr std::array RequiredBuildingAchievementsIds{1004, 1003, 1005};
/// Completions that the server has not acknowledged, by player: {"id": progress}.
constexpr auto UnsentKey = "unsentAchievements";

struct AchievementReponse {
    std::vector<AchievementManager::Achievement> achievements;
    JSON_FIELDS(AchievementReponse, achievements)
};

struct AchievementProgressReponse {
    std::vector<AchievementManager::AchievementProgress> achievements;
    JSON_FIELDS(AchievementProgressReponse, achievements)
};

// Gives every record an object of its own. The picture's offset arrives as two plain numbers and
// is put together here: 3 and 4 become {3, 4, 0}.
AchievementManager::AchievementList Copies(const std::vector<AchievementManager::Achievement>& records) {
    AchievementManager::AchievementList list;
    for (const auto& record : records) {
        list.push_back(std::make_shared<AchievementManager::Achievement>(record));
        list.back()->assetPositionAddition = {record.assetPosX, record.assetPosY, 0};
    }
    return list;
}

/// The game ships them, beside the catalogue that the server serves.
AchievementManager::AchievementList ReadTutorialAchievements() {
    const auto text = ReadFile(Application::SharedFolder() / "content/achievements.json");
    const Json all = TryParseJson(text.value_or("")).value_or(Json::object());
    // The "tutorial" array is wrapped under the name that the server's answer uses, so that one
    // record type reads both. Without the file or the array the list is simply empty.
    const auto records =
        ReadFlat<AchievementReponse>(Json{{"achievements", all.value("tutorial", Json::array())}}.dump());
    if (!records) Log::Error("The tutorial's achievements cannot be read");
    return Copies(records ? records->achievements : std::vector<AchievementManager::Achievement>{});
}

template <class List, class Value>
bool Contains(const List& list, const Value& value) {
    return std::ranges::find(list, value) != std::ranges::end(list);
}

int NumCorrect() {
    return static_cast<int>(Player::Read().edData.numCorrect);
}

int ReadyBuildings(int itemId) {
    const auto unfinished = SceneItems::Live().GetUnfinishedBuildings();
    const auto building =
        std::ranges::count_if(unfinished, [&](const auto& item) { return item->fullItemData->id == itemId; });
    return SceneItems::Live().CountItems(itemId) - static_cast<int>(building);
}

} // namespace

void AchievementManager::Awake() {
    instance = this;
    // Read once and kept through Reset(), because these belong to the game and not to a player.
    tutorialAchievements = ReadTutorialAchievements();
}

// Loading.

void AchievementManager::GetPlayerAchievementProgress() {
    // Older completions go out before the progress is asked for. Should the answer not include
    // them yet, their notes still make isAchievementComplete true.
    ResendUnsent();
    AchievementAPI::GetAchievmentProgress(WhileAlive([this](int status, const std::string& text) {
        const auto answer = status == 200 ? ReadFlat<AchievementProgressReponse>(text) : std::nullopt;
        if (answer) {
            achievementProgress = answer->achievements;
            if (auto* player = Player::Edit()) player->achievementsRetrieved = true;
            return BuildAchievementsList([this] { FullFollowUp(); });
        }
        Log::Info("Error Getting Achievements");
        // Outside the tutorial a failed load leaves the previous list, progress and listeners at
        // work. The tutorial must go on without a server, so it continues with no progress at all,
        // and with the short follow-up, which leaves the strip alone.
        if (!Player::IsInTutorial()) return;
        achievementProgress.clear();
        if (auto* player = Player::Edit()) player->achievementsRetrieved = true;
        BuildAchievementsList([this] { ShortFollowUp(); });
    }));
}

// Rebuilds the list from the shipped goals and then the server's. The callback runs at once in the
// tutorial's first steps, otherwise when the server has answered.
void AchievementManager::BuildAchievementsList(std::function<void()> callback) {
    // The listeners hold plain pointers to the achievements, so they must go before the list is
    // cleared. In the other order an event could reach an achievement that no longer exists.
    tracking = std::make_unique<Owner>();
    achievements.clear();
    if (Player::IsInTutorial()) {
        // Copies, so that the shipped records stay as they were read.
        for (const auto& record : tutorialAchievements) achievements.push_back(std::make_shared<Achievement>(*record));
        // Up to step 3 the shipped goals are enough, and nothing is asked of the server.
        if (Session::Read<TutorialState>().CurrentStep <= 3) return callback();
    } else {
        for (const int id : RequiredBuildingAchievementsIds) {
            const auto found = std::ranges::find(tutorialAchievements, id, &Achievement::id);
            if (found != tutorialAchievements.end()) achievements.push_back(std::make_shared<Achievement>(**found));
        }
    }
    // One request at a time. The answer under way is appended to whatever the list holds by then,
    // which is the one rebuilt above, and the callback given with that request does the follow-up
    // in place of this one.
    if (isRetrievingFromAPI) return;
    isRetrievingFromAPI = true;
    AchievementAPI::GetAllAchievements(WhileAlive([this, callback](int status, const std::string& text) {
        auto answer = status == 200 ? ReadFlat<AchievementReponse>(text) : std::nullopt;
        if (answer) {
            // The tutorial's ids are the game's own, whatever a catalogue says.
            std::erase_if(answer->achievements, [](const auto& record) { return record.id > 1000; });
            std::ranges::move(Copies(answer->achievements), std::back_inserter(achievements));
        }
        isRetrievingFromAPI = false;
        // Also reached when the fetch failed: the follow-up then works with the shipped goals
        // alone.
        callback();
    }));
}

// Chooses what the strip shows. Required buildings that are still to be done come first: with 1004
// complete it shows 1003 and 1005. Once all are done, the three most urgent goals take their
// place. In the tutorial the strip is left alone up to step 4.
void AchievementManager::FullFollowUp() {
    if (!Player::IsInTutorial() || Session::Read<TutorialState>().CurrentStep > 4) {
        if (!GetRemainingAchievements().empty())
            ShowBuildingsAchievements();
        else
            ShowAchievements(3);
    }
    ShortFollowUp();
}

void AchievementManager::ShortFollowUp() {
    InitTracking();
    CountTheGuidesCollections();
    // A reload can arrive while a pass is still waiting between two completions. It is stopped, so
    // that two passes never run side by side.
    checkPass.Stop();
    checkPass = StartRoutine(CheckAllAchievements());
}

// What the player collected for the guide also counts for the ordinary goal with the same
// resource. It has to be settled here, because a past collection leaves nothing behind that
// IsAlreadyComplete could find.
void AchievementManager::CountTheGuidesCollections() {
    if (!Player::IsInTutorial()) return;
    const auto collectedForTheGuide = [this](Common::Resource resource) {
        return std::ranges::any_of(tutorialAchievements, [&](const AchievementPtr& guides) {
            return guides->action == Action::COLLECTRESOURCE && guides->expectedResource == resource &&
                   isAchievementComplete(guides->id);
        });
    };
    for (const auto& achievement : achievements)
        if (!achievement->isTutorial && achievement->action == Action::COLLECTRESOURCE &&
            !HasBeenCompleted(achievement->id) && collectedForTheGuide(achievement->expectedResource))
            achievement->Complete(false);
}

// Completes, one by one, the goals that the state of the game already meets. In the tutorial it
// completes nothing.
Routine AchievementManager::CheckAllAchievements() {
    checkInProgress = true;
    bool completedAny = false;
    // The loop runs over its own list of shared pointers, so the achievements outlive the waits
    // below even if the manager's list is rebuilt meanwhile.
    for (const auto& achievement : GetTrackableAchs()) {
        if (Player::IsInTutorial() || completeIds.contains(achievement->id) || !achievement->IsAlreadyComplete())
            continue;
        completedAny = true;
        // A completion's card asks for a fresh load, which starts the pass again: it keeps the pace of the pass before.
        if (const double early = nextCompletionAt - Time::Now(); early > 0) {
            // After a completion at second 10 the next is due at 13.5, so a pass that starts at 11
            // waits 2.5 seconds first.
            co_await WaitSeconds(float(early));
            // A listener may have completed it during the wait.
            if (completeIds.contains(achievement->id)) continue;
        }
        achievement->Complete(false);
        nextCompletionAt = Time::Now() + SecondsBetweenCompletions;
        co_await WaitSeconds(SecondsBetweenCompletions);
    }
    checkInProgress = false;
    // Only after a completion: a load starts a pass, so a pass that always asked for a load would
    // go round without end. Completed ids are skipped, so the rounds run out.
    if (completedAny) GetPlayerAchievementProgress();
}

// Completion.

void AchievementManager::Completed(const Achievement& achievement) {
    if (completeIds.contains(achievement.id)) return;
    AnalyticsController::CompleteAchievement(achievement.id);
    GuidanceManager::EndCurrentGuidanceForAchievement();
    // Entered before the overlay, the server and the listeners hear of it, so that anything they
    // set off for the same id ends at the check above.
    completeIds.insert(achievement.id);
    if (AchievementOverlay::instance) AchievementOverlay::instance->CompleteAchievement(achievement.id);
    // Reports the required count and not the actual one: a goal of 5 is sent as 5 even if the
    // player has 7.
    SendCompletion(achievement.id, achievement.countRequired);
    QHEventManger::CompleteAchievement(achievement.id);
    PlayerVUviro::AddFreeVUviro(VUviroPerAchievement, {}, PlayerVUviro::Source::Achievement,
                                PlayerVUviro::Item::AchievementCompleted);
}

// The noted ids of the current player, read afresh at each call so that a completion noted a
// moment ago counts. Unreadable text gives none, and a key that is not a number is passed over.
std::vector<int> AchievementManager::Unsent() const {
    std::vector<int> ids;
    const Json unsent = TryParseJson(Preferences::GetString(UnsentKey, "{}", Player::Read().playerID)).value_or(Json());
    if (!unsent.is_object()) return ids;
    for (const auto& [id, progress] : unsent.items())
        if (const auto number = ParseInt(id)) ids.push_back(*number);
    return ids;
}

void AchievementManager::SendCompletion(int id, int progress) {
    // Remembered before it is sent, so that a quit or a lost answer cannot make it a new completion.
    const std::string player = Player::Read().playerID;
    Json unsent = TryParseJson(Preferences::GetString(UnsentKey, "{}", player)).value_or(Json::object());
    // The stored text may be valid JSON and still be no object, such as a list, which cannot be
    // indexed by a key.
    if (!unsent.is_object()) unsent = Json::object();
    // One entry for each id, such as {"1004": 1}: sending it again overwrites the note with the
    // same value.
    unsent[std::to_string(id)] = progress;
    Preferences::SetString(UnsentKey, unsent.dump(), player);

    // The player's id is captured, since someone else may be signed in when the answer comes, and
    // the note must go from the account that made it. The manager itself is not used, so the
    // answer counts even after it is gone.
    AchievementAPI::CompleteAchievement(id, progress, [id, player](int status, const std::string&) {
        if (!IsSuccess(status)) return Log::Info("The completion of achievement {} is sent again later", id);
        // Read again, not taken from `unsent` above: if 7 is sent and 8 is noted before the
        // answer, writing the older copy back would lose 8.
        Json left = TryParseJson(Preferences::GetString(UnsentKey, "{}", player)).value_or(Json::object());
        if (left.is_object()) left.erase(std::to_string(id));
        Preferences::SetString(UnsentKey, left.dump(), player);
    });
}

// Goes straight to SendCompletion and not through Completed, so that a repeated report brings no
// second reward. The notes are kept by player, so without a player id there is nothing to look up.
void AchievementManager::ResendUnsent() {
    if (Player::Read().playerID.empty()) return;
    const Json unsent = TryParseJson(Preferences::GetString(UnsentKey, "{}", Player::Read().playerID)).value_or(Json());
    if (!unsent.is_object()) return;
    for (const auto& [id, progress] : unsent.items())
        if (const auto number = ParseInt(id); number && progress.is_number_integer())
            SendCompletion(*number, progress.get<int>());
}

// Queries.

bool AchievementManager::isAchievementComplete(int id) const {
    // A record may also stand for a goal that is only partly done, so finding the id is not
    // enough.
    const bool recorded = std::ranges::any_of(achievementProgress, [id](const AchievementProgress& progress) {
        return progress.achievementId == id && progress.isComplete;
    });
    return recorded || Contains(Unsent(), id);
}

// Whether a goal is tracked is decided here, once for each load. Call it once after
// BuildAchievementsList, which provides the fresh owner; a second call would double the listeners.
void AchievementManager::InitTracking() {
    for (const auto& achievement : achievements)
        if (achievement->ShouldTrack()) achievement->InitTracking(*tracking);
}

// The strip follows the order of `ids`, not that of the list. Ids that are not loaded are left
// out.
void AchievementManager::ShowAchievementByIds(const std::vector<int>& ids, bool selectFirst) {
    AchievementList list;
    for (const int id : ids)
        for (const auto& achievement : achievements)
            if (achievement->id == id) list.push_back(achievement);
    if (AchievementOverlay::instance) AchievementOverlay::instance->ShowAchievements(list, selectFirst);
}

// Forgets the loaded progress of these goals for the tutorial. Notes of unsent completions are not
// touched.
void AchievementManager::ClearCompletedAchievements(const std::vector<int>& achievementsIdsToClear) {
    if (!Player::IsInTutorial()) return;
    std::erase_if(achievementProgress, [&](const AchievementProgress& progress) {
        return Contains(achievementsIdsToClear, progress.achievementId);
    });
}

// Null for an empty key, so callers must be ready for no picture.
SpritePtr AchievementManager::GetSpriteByAssetKey(const std::string& assetKey) {
    return assetKey.empty() ? nullptr : Art::Picture("achievements/" + assetKey);
}

AchievementManager::AchievementList AchievementManager::GetTrackableAchs() const {
    AchievementList trackable;
    std::ranges::copy_if(achievements, std::back_inserter(trackable), &Achievement::ShouldTrack);
    return trackable;
}

// The lowest priority number comes first and the id settles ties, which keeps the order the same
// at every call: (1, 9), (2, 3), (2, 4).
void AchievementManager::SortByPriority(AchievementList& list) {
    std::ranges::sort(list, [](const AchievementPtr& a, const AchievementPtr& b) {
        return std::pair(a->priority, a->id) < std::pair(b->priority, b->id);
    });
}

void AchievementManager::ShowAchievements(int count) {
    if (!AchievementOverlay::instance) return;
    AchievementList trackable = GetTrackableAchs();
    SortByPriority(trackable);
    // A negative count is raised to 0 before it becomes unsigned; -1 would otherwise turn into a
    // huge number and show everything.
    trackable.resize(std::min<std::size_t>(trackable.size(), std::max(count, 0)));
    AchievementOverlay::instance->ShowAchievements(trackable, false);
}

void AchievementManager::ShowBuildingsAchievements() {
    ShowAchievementByIds(GetRemainingAchievements(), false);
}

std::vector<int> AchievementManager::GetRemainingAchievements() const {
    std::vector<int> remaining;
    for (const int id : RequiredBuildingAchievementsIds)
        if (!isAchievementComplete(id)) remaining.push_back(id);
    return remaining;
}

// Null when the id is not in the present list, which is also empty for a moment during a load.
AchievementManager::AchievementPtr AchievementManager::GetAchievmentById(int id) const {
    const auto found = std::ranges::find(achievements, id, &Achievement::id);
    return found == achievements.end() ? nullptr : *found;
}

void AchievementManager::SelectAchievement(int id) {
    for (const auto& achievement : achievements) {
        if (achievement->id != id) continue;
        Log::Info("Selecting Ach: {}", achievement->name);
        achievement->ShowGuidance();
    }
}

// Takes completed goals too, as it does not ask ShouldTrack. Without a manager the result is
// empty.
AchievementManager::AchievementList AchievementManager::GetAchievementsByActions(const std::vector<Action>& actions) {
    AchievementList found;
    if (!instance) return found;
    std::ranges::copy_if(instance->achievements, std::back_inserter(found),
                         [&](const AchievementPtr& achievement) { return Contains(actions, achievement->action); });
    return found;
}

// Clears what belongs to the player. The pass is stopped first, or it would wake later and
// complete the old player's goals for the next one. Notes of unsent completions stay in the
// preferences for that player's return.
void AchievementManager::Reset() {
    checkPass.Stop();
    checkInProgress = false;
    tracking = std::make_unique<Owner>();
    achievementProgress.clear();
    achievements.clear();
    // Without this the next player could not complete an id that this one has completed.
    completeIds.clear();
    isRetrievingFromAPI = false;
}

// The records.

bool AchievementManager::Achievement::ShouldTrack() const {
    // A completed goal is never tracked. After the tutorial only the ordinary ones are; during it
    // the guide's are, joined by the ordinary ones once part one is finished.
    if (!instance || instance->isAchievementComplete(id)) return false;
    if (!Player::IsInTutorial()) return !isTutorial;
    return isTutorial || TutorialProgress::PartOneFinished();
}

// Adds the listeners for this goal's action. They capture `this`, so the achievement must live at
// least as long as `owner`.
void AchievementManager::Achievement::InitTracking(Owner& owner) {
    switch (action) {
    case Action::COLLECTRESOURCE:
        QHEventManger::Listen<&GameEvents::OnCollectResource>(
            &owner, [this](Common::Resource resource) { CheckResource(resource); });
        break;
    case Action::UPGRADEBUILDING:
        QHEventManger::Listen<&GameEvents::OnUpgradeBuilding>(
            &owner, [this](int item, int level) { CheckUpdateProgress(item, level); });
        break;
    case Action::EARNSHARDS:
        QHEventManger::Listen<&GameEvents::OnEarnShards>(&owner, [this](int shards) { CheckShardProgress(shards); });
        break;
    case Action::BUILDBUILDING:
        QHEventManger::Listen<&GameEvents::OnBuildBuilding>(&owner, [this] { CheckBuildProgress(); });
        // ReadyBuildings leaves out a building that is still going up, so the goal is checked
        // again when time has been advanced and it may be ready.
        QHEventManger::Listen<&GameEvents::OnTimeAdvanceFinished>(&owner, [this] { CheckBuildProgress(); });
        break;
    case Action::TRAINTROOP:
        QHEventManger::Listen<&GameEvents::OnTrainTroop>(&owner, [this](int troop) { Complete(troop); });
        break;
    case Action::QUEUETROOP:
        QHEventManger::Listen<&GameEvents::OnQueueTroop>(&owner, [this](int troop) { Complete(troop); });
        break;
    case Action::ANSWERQUESTION:
        // The number of correct answers is looked up as the game clock advances.
        QHEventManger::Listen<&GameEvents::OnAdvanceGameClock>(&owner, [this] { CheckQuestionCorrectProgress(); });
        break;
    }
}

void AchievementManager::Achievement::CheckResource(Common::Resource resource) {
    if (resource == expectedResource) Complete();
}

namespace {

void ShowProgress(int id) {
    if (AchievementOverlay::instance) AchievementOverlay::instance->UpdateProgressAchievement(id);
}

} // namespace

// For this action countRequired is a level: with 3 required, reaching 2 refreshes the strip and
// reaching 3 completes the goal.
void AchievementManager::Achievement::CheckUpdateProgress(int itemid, int count) {
    if (itemid != itemId) return;
    if (count >= countRequired) return Complete();
    ShowProgress(id);
}

void AchievementManager::Achievement::CheckShardProgress(int count) {
    if (count >= countRequired) Complete();
}

// The event does not say what was built, so the goal counts its own kind again each time.
void AchievementManager::Achievement::CheckBuildProgress() {
    if (ReadyBuildings(itemId) >= countRequired) return Complete();
    ShowProgress(id);
}

void AchievementManager::Achievement::CheckQuestionCorrectProgress() {
    // At tutorial step 2 a goal of one answer is taken as met without looking at numCorrect.
    const bool firstTutorialAnswer =
        Player::IsInTutorial() && Session::Read<TutorialState>().CurrentStep == 2 && countRequired == 1;
    if (firstTutorialAnswer || Player::Read().edData.numCorrect >= float(countRequired)) return Complete();
    ShowProgress(id);
}

// Mind the overloads: an int is the id of what was trained or queued and completes the goal only
// if it matches, while a bool or no argument completes it outright.
void AchievementManager::Achievement::Complete(int idCompleted) {
    Log::Info("Is Achievement Complete: {} = {}", idCompleted, itemId);
    if (idCompleted == itemId) Complete();
}

void AchievementManager::Achievement::Complete(bool /*refresh*/) {
    if (instance) instance->Completed(*this);
}

// Asks the present state of the game, for goals met while nobody was listening. Collecting and
// training leave no state to ask, so those two can be completed only by their events.
bool AchievementManager::Achievement::IsAlreadyComplete() const {
    switch (action) {
    case Action::UPGRADEBUILDING: return SceneItems::Live().GetHighBuildingLevel(itemId) >= countRequired;
    case Action::EARNSHARDS: return Player::GetShards() >= countRequired;
    // As when the goal is followed live: a building that is still going up does not count yet.
    case Action::BUILDBUILDING: return ReadyBuildings(itemId) >= countRequired;
    case Action::QUEUETROOP: {
        const auto* troop = Items::GetTroop(itemId);
        // Counts as done once the Hatch is a level beyond what the troop needs: at Hatch level 3,
        // troops that need 2 or less pass and one that needs 3 does not. An unknown troop never
        // passes.
        return troop && troop->barracksLevelReq <= SceneItems::Live().GetHighBuildingLevel(Constants::HatchId) - 1;
    }
    case Action::ANSWERQUESTION: return NumCorrect() >= countRequired;
    case Action::COLLECTRESOURCE:
    case Action::TRAINTROOP: return false;
    }
    return false;
}

// Also 0 for actions that have no running count, such as collecting or queueing.
int AchievementManager::Achievement::GetCurrentProgress() const {
    if (Player::IsInTutorial()) return 0;
    switch (action) {
    case Action::UPGRADEBUILDING: return SceneItems::Live().GetHighBuildingLevel(itemId);
    case Action::EARNSHARDS: return Player::GetShards();
    case Action::BUILDBUILDING: return SceneItems::Live().CountItems(itemId);
    case Action::ANSWERQUESTION: return NumCorrect();
    default: return 0;
    }
}

// Training has no guide of its own, so selecting such a goal does nothing more.
void AchievementManager::Achievement::ShowGuidance() const {
    switch (action) {
    case Action::COLLECTRESOURCE: return GuidanceManager::GuideToCollectResource();
    case Action::UPGRADEBUILDING: return GuidanceManager::GuideToUpgradeBuilding(itemId);
    case Action::EARNSHARDS: return GuidanceManager::GuideToAttack();
    case Action::BUILDBUILDING: return GuidanceManager::GuideToBuildBuilding(itemId);
    case Action::QUEUETROOP: return GuidanceManager::GuideToTrainTroops(itemId, 1);
    case Action::ANSWERQUESTION: return GuidanceManager::GuideToAnswerQuestion();
    case Action::TRAINTROOP: return;
    }
}
