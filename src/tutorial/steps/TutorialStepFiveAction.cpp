/*
 * Runs the fifth step, in which the player places and finishes a set of required buildings.
 * Execute subscribes to building and shop events, then waits for each required building to stand
 * and for its achievement to be complete, and finally takes its listeners and highlights away.
 * Meanwhile the event handlers report progress and move the arrow between the shop, for what is
 * still to be placed, and the question button, for what is still being built. A resumed step
 * restores the buttons in OnResume and skips the opening events.
 */
#include "tutorial/steps/TutorialStepFiveAction.h"

#include "api/Player.h"
#include "core/QHEventManger.h"
#include "core/Session.h"
#include "hud/HudState.h"
#include "hud/guidance/GuidanceManager.h"
#include "hud/overlay/GameOverlayWindowScript.h"
#include "progression/achievements/AchievementManager.h"
#include "progression/achievements/AchievementOverlay.h"
#include "progression/shop/ShopWindowScript.h"
#include "scene/SceneItems.h"
#include "scene/SceneManager.h"
#include "scene/items/BaseItemScript.h"
#include "state/DataBaseManager.h"
#include "state/ShopState.h"
#include "state/catalogue/Items.h"
#include "telemetry/AnalyticsDispatcher.h"
#include "tutorial/TutorialUtilities.h"
#include "tutorial/TutorialView.h"

#include <algorithm>

namespace {

using Dispatcher = Brimwold::Analytics::AnalyticsController;
using Brimwold::Analytics::ProgressionEventType;
using Hud = GameOverlayWindowScript;

constexpr int QuestionOfThisStep = 3;

// The "5" is the step number, also written out in the event names sent further down and in the
// calls that set up and end the step.
void Progress(ProgressionEventType type, const std::string& name) {
    Dispatcher::SendProgressionEvent(type, "Tutorial", "5", name);
}

// An id that the catalogue lacks gives its digits as the name, so an event can still be sent.
std::string NameOf(int id) {
    const auto* item = Items::GetItem(id);
    return item ? item->name : std::to_string(id);
}

} // namespace

// One finished copy is enough. A building counts when no build points remain and it is idle, so
// one that is still going up does not, though it is already in the scene. Empty entries are
// skipped.
bool TutorialStepFiveAction::IsBuilt(int buildingId) {
    return std::ranges::any_of(SceneItems::Live().itemInstances.Values(), [buildingId](const SceneItems::Item& item) {
        return item && item->fullItemData->id == buildingId && item->buildPointsRemaining <= 0 &&
               item->state == Common::State::IDLE;
    });
}

// Looks up the achievement through its building, while GetRemainingAchievements works from
// achievement ids. Without a manager or a matching record the answer is false, so the wait in
// Execute goes on.
bool TutorialStepFiveAction::IsAchievementCompleted(int buildingId) {
    const auto manager = AchievementManager::instance;
    if (!manager) return false;
    const auto& records = manager->tutorialAchievements;
    const auto found = std::ranges::find_if(
        records, [buildingId](const auto& record) { return record && record->itemId == buildingId; });
    return found != records.end() && manager->isAchievementComplete((*found)->id);
}

// Without a manager every required id counts as remaining. The order of the required list is kept.
std::vector<int> TutorialStepFiveAction::GetRemainingAchievements() const {
    std::vector<int> remaining;
    const auto manager = AchievementManager::instance;
    for (const int id : _requiredAchievementsIds)
        if (!manager || !manager->isAchievementComplete(id)) remaining.push_back(id);
    return remaining;
}

bool TutorialStepFiveAction::IsRequired(int buildingId) const {
    return std::ranges::find(_requiredBuildingsIds, buildingId) != _requiredBuildingsIds.end();
}

void TutorialStepFiveAction::OnResume() {
    TutorialStepAction::OnResume();
    // The avatar is added only if there is a place in front of the hall.
    if (const auto front = TutorialUtilities::InFrontOfTheHall()) TutorialUtilities::AddPlayerAvatar(*front);
    TutorialView::SetTutorialQuestion(QuestionOfThisStep);
    Hud::ShowQuestionButton(true);
    Hud::ShowShopButton(true, false);
    Hud::ShowAchievementButton(true);
    Hud::ShowAchievementArrow(false);
}

Routine TutorialStepFiveAction::Execute() {
    // Added before the first wait, so a building that finishes while the achievements are being
    // fetched is still reported.
    SceneManager::instance->OnBuildingComplete.Add(this, &TutorialStepFiveAction::OnBuildingCompleted);
    TutorialUtilities::EnableTutorialHudByStep(5);
    // What follows asks which achievements are complete, so it waits until the player's have
    // arrived.
    co_await WaitUntil([] { return Player::Read().achievementsRetrieved; });
    if (const auto manager = AchievementManager::instance) manager->GetPlayerAchievementProgress();
    // A resumed step has been through this already, so it neither places the off-map buildings
    // again nor sends a second set of start events.
    if (!WasResumed) {
        Hud::ShowShopButton(true, true);
        SceneManager::PlaceOffMapBuildings();
        // These names must match the ones put together in OnBuildBuilding from "Place_" and the
        // catalogue name, so that each start finds its completion.
        for (const char* name : {"Shop_Open", "Place_Grumbol", "Place_Figment Pool", "Place_Hatch"})
            Progress(ProgressionEventType::Start, name);
    }
    if (const auto strip = AchievementOverlay::instance) strip->SetAchievementButtonActive(true);
    QHEventManger::Listen<&GameEvents::OnBuildBuilding>(this, &TutorialStepFiveAction::OnBuildBuilding);
    if (const auto manager = AchievementManager::instance)
        manager->ShowAchievementByIds(GetRemainingAchievements(), false);

    // Ended before PointTheWayOn, so an older guidance does not compete with the arrow set there.
    GuidanceManager::EndCurrentGuidance();
    if (WasResumed) PointTheWayOn();
    // The shop's arrow goes at its first opening. Only that listener goes with it: a guidance may listen too.
    const auto firstOpening = std::make_shared<ListenerId>();
    *firstOpening = QHEventManger::Listen<&GameEvents::OnShopOpen>(this, [firstOpening] {
        Hud::ShowShopButton(true, false);
        // Listen returns the id only after the handler has been made, so the handler reaches it
        // through the shared pointer, which is filled in afterwards.
        QHEventManger::StopListening<&GameEvents::OnShopOpen>(*firstOpening);
        Progress(ProgressionEventType::Completed, "Shop_Open");
    });
    // Stays for the whole step, so each opening of the shop points at whatever is missing by then.
    QHEventManger::Listen<&GameEvents::OnShopOpen>(this, PointAtWhatIsMissing);

    for (const int id : _requiredBuildingsIds) {
        // The buildings are checked in list order, but the player may finish them in another: one
        // that is already done passes its wait when its turn comes. Both tests must hold, since
        // the achievement may be recorded later than the building stands.
        co_await WaitUntil([id] { return IsBuilt(id) && IsAchievementCompleted(id); });
        // Sent after each building, so progress is saved along the way and not just at the end of
        // the step.
        DataBaseManager::SendUpdate();
    }

    if (SceneManager::instance) SceneManager::instance->OnBuildingComplete.Remove(this);
    QHEventManger::StopListening<&GameEvents::OnBuildBuilding>(this);
    // Stops by owner, so it also takes away the first-opening listener if the shop was never
    // opened.
    QHEventManger::StopListening<&GameEvents::OnShopOpen>(this);
    if (ShopState* shop = Session::CurrentPart<ShopState>()) shop->HighlightShopCategory = Common::ShopCategory::None;
    if (const auto strip = AchievementOverlay::instance) strip->SetAchievementButtonActive(false);
    Hud::ShowShopButton(false, false);
    Hud::ShowQuestionButton(false);
    // The shop highlight and this preset are session state, which would otherwise stay set after
    // the step.
    if (HudState* hud = Session::CurrentPart<HudState>()) hud->presetCategory = Common::ShopCategory::None;
    // Comes last, once the listeners and buttons of this step are out of the way of the next.
    EndStep(5);
}

// For a resumed step. A required building that is placed but not finished needs reading, so the
// arrow that OnBuildBuilding had set is set again. With nothing under way, the question arrow is
// left alone.
void TutorialStepFiveAction::PointTheWayOn() const {
    const auto goingUp = [](int id) { return SceneItems::Live().CountItems(id) > 0 && !IsBuilt(id); };
    if (std::ranges::any_of(_requiredBuildingsIds, goingUp)) {
        if (HudState* hud = Session::CurrentPart<HudState>()) hud->showQuestionArrow = true;
        Hud::ShowQuestionButton(true);
    }
}

void TutorialStepFiveAction::PointAtWhatIsMissing() {
    // The shop opens on the army at this step, so the two of the army come first.
    constexpr int ShopOrder[] = {TutorialUtilities::HatchId, TutorialUtilities::FigmentPoolId,
                                 TutorialUtilities::GrumbolId};
    // Counts placed buildings, finished or not. With a Hatch placed and no Figment Pool, the pool
    // is the one found, even if there is no Grumbol either.
    const auto missing = std::ranges::find_if(ShopOrder, [](int id) { return !SceneItems::Live().CountItems(id); });
    // All three are placed, so there is nothing left to point at in the shop.
    if (missing == std::end(ShopOrder)) return;
    Hud::ShowShopButton(true, false);
    // The front page's arrow leads to the buildings, and a tab's to the one of the next building to place.
    if (const auto shop = ShopWindowScript::instance) shop->ShowBuildingsArrow(true);
    if (const auto* building = Items::GetItem(*missing))
        if (ShopState* shop = Session::CurrentPart<ShopState>())
            shop->HighlightShopCategory = building->GetShopCategory();
}

void TutorialStepFiveAction::OnBuildBuilding(int building) {
    const std::string name = NameOf(building);
    Dispatcher::SendEvent("Tutorial:5:Place:" + name);
    // Placing any building sends the plain event above; the progression events and the arrow are
    // for the required ones.
    if (!IsRequired(building)) return;
    // Placing closes one stage and opens the next: "Place_Hatch" is completed and "Build_Hatch"
    // starts, to be completed in OnBuildingCompleted.
    Progress(ProgressionEventType::Completed, "Place_" + name);
    Progress(ProgressionEventType::Start, "Build_" + name);
    // Reading moves the build on, and the arrow says so until the building stands. A guidance would end with the
    // achievements that placing it completes.
    if (HudState* hud = Session::CurrentPart<HudState>()) hud->showQuestionArrow = true;
    Hud::ShowQuestionButton(true);
}

void TutorialStepFiveAction::OnBuildingCompleted(int buildingId) {
    const std::string name = NameOf(buildingId);
    Dispatcher::SendEvent("Tutorial:5:Build:" + name);
    if (!IsRequired(buildingId)) return;
    Progress(ProgressionEventType::Completed, "Build_" + name);
    // The building stands, so the arrow that asked for reading goes. If a required building has
    // not been placed yet, the shop button takes over below.
    Hud::HideQuestionArrow();
    // Back to the shop for what is still missing.
    if (std::ranges::any_of(_requiredBuildingsIds, [](int id) { return !SceneItems::Live().CountItems(id); }))
        Hud::ShowShopButton(true, true);
}
