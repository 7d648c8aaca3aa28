/*
 * Opens on the state before the pending game minutes, applies them, and animates from the old
 * values to the new. Start takes the old values, advances the clock and calls UpdateValues, which
 * can be called again and still measures from the opening. The figures themselves live in the
 * session's SceneState, the live SceneItems and the DataBaseManager. AdvanceByDebugClock is the
 * static way in, and uses instance to tell whether a window is already there.
 */
#include "questions/clock/TimeMovementWindow.h"

#include "api/Player.h"
#include "api/Scene.h"
#include "core/Constants.h"
#include "core/Session.h"
#include "core/notices/NotifAlertController.h"
#include "core/windows/UIManager.h"
#include "engine/runtime/Templates.h"
#include "engine/runtime/Time.h"
#include "engine/text/Numbers.h"
#include "hud/rewards/RewardWindowScript.h"
#include "hud/thumbnails/AssetThumbnail.h"
#include "progression/season/Season.h"
#include "questions/QuestionSession.h"
#include "scene/SceneItems.h"
#include "scene/SceneManager.h"
#include "scene/SceneTimeManager.h"
#include "scene/items/BaseItemScript.h"
#include "state/DataBaseManager.h"
#include "state/SceneState.h"

using Common::Resource;

namespace {

constexpr int BuilderSlots = 6;
constexpr int MinutesPerHour = 60;

void ShowBuildingSite(Element& slot, const BaseItemScript& item) {
    const Object& parts = slot.GetObject();
    slot.Set("locked", false);
    slot.Set("busy", true);
    parts.Require("Level").GetOrAdd<Label>()->SetText(fmt::format("LV {}", item.level));

    const auto buildPoints = parts.Require("BuildPoints").GetOrAdd<ProgressPanelScript>();
    buildPoints->SetMaxValue(float(item.nextItemData->buildPoints));
    // The bar starts one step back and runs down to what is left: with 30 points left and a step
    // of 10, from 40 to 30.
    buildPoints->SetValue(float(item.buildPointsRemaining + QuestionSession::PointsToDecrease));
    buildPoints->TweenValueChange(float(item.buildPointsRemaining), true);

    // Obstacles differ in their own skin; other sites use the default one.
    const std::string skin = item.Is(Common::KeyBuildingType::Obstacle) ? item.spineSkin : "default";
    parts.Require("Asset").GetOrAdd<AssetThumbnail>()->SetBuildingSkin(*item.fullItemData, "default", skin);
}

} // namespace

void TimeMovementWindow::Awake() {
    instance = this;
    nextQuestion->OnClick.Add(this, &TimeMovementWindow::NextQuestion);
}

void TimeMovementWindow::AdvanceByDebugClock() {
    if (instance) {
        instance->UpdateValues();
    } else {
        UIManager::ShowTimeMovement();
        // Looks one answer ahead: if reward_q_streak were 5, a streak of 4 or 9 would open the
        // boxes. A streak of 0 is ruled out whatever the constant.
        if (const int streak = DataBaseManager::GetQStreak();
            streak != 0 && (streak + 1) % Constants::reward_q_streak == 0)
            if (const auto boxes = UIManager::Open<RewardWindowScript>("RewardWindow")) boxes->InitBattleBoxes("debug");
        if (!Player::IsInTutorial() && Season::currentSeason()) Season::AddAmulets(1);
    }
    SceneTimeManager::AdvanceGameClock(1);
}

// All of this has to be read before the clock advances. Afterwards the old and new amounts would
// be the same, and a site finished by the step would be missing from the list.
void TimeMovementWindow::Start() {
    troopCountBefore = Session::Read<SceneState>().totalTroopCount;
    unfinished = SceneItems::Live().GetUnfinishedBuildings();
    goldBefore = SceneItems::Live().GetResourcesToBeCollected(Resource::Gold);
    elixirBefore = SceneItems::Live().GetResourcesToBeCollected(Resource::Elixir);
    SceneTimeManager::AdvanceGameClock(QuestionSession::TakeAdvanceOnClose());
    UpdateValues();
}

void TimeMovementWindow::Update() {
    const bool active = Time::Now() < Session::Read<SceneState>().shieldEndTime;
    // shieldShown is empty at first, so the first frame always writes the text; after that only a
    // change does.
    if (shieldShown == active) return;
    shieldShown = active;
    shield->SetText(active ? "ON" : "OFF");
    shield->SetToolTip(active ? "Shield is active! Your shards are protected." : "Shield is not active.");
    shield->Set("active", active);
}

void TimeMovementWindow::Close() {
    NotifAlertController::PlayQueue();
    SceneManager::SetTimeBoostUI();
    WindowScript::Close();
}

// Calls the base class's Close directly, so the notice queue and the time boost display that this
// window's own Close sees to are left alone here.
void TimeMovementWindow::NextQuestion() {
    QuestionSession::ShowNewQuestionWindow();
    WindowScript::Close();
}

void TimeMovementWindow::UpdateValues() {
    SetDrawOrder(-1);
    ShowClock();
    ShowStreak();
    ShowBuilders();
    ShowAttacks();
    for (const auto& [row, resource, before] :
         {std::tuple{"Zodev", Resource::Gold, goldBefore}, {"Ridiravurev", Resource::Elixir, elixirBefore}}) {
        const int now = SceneItems::Live().GetResourcesToBeCollected(resource);
        // The old amount stays that of Start, so 120 then and 150 now reads "+ 30" however often
        // this runs.
        ShowGrowth(row, SceneItems::Live().GetCollectionTotalCapacity(resource), before, now, now - before);
    }
    // The army's gain comes from SceneTimeManager and not from the difference of the two counts.
    ShowGrowth("Army", Session::Read<SceneState>().troopCapacity, troopCountBefore,
               Session::Read<SceneState>().totalTroopCount, SceneTimeManager::TakeWeightIncrease());
}

void TimeMovementWindow::ShowClock() {
    const int hours = Session::Read<SceneState>().gameClock / MinutesPerHour;
    // Whole hours, rounded down: a clock of 1510 minutes with 180 just passed reads "22 + 3", and
    // the dial points to 25 % 12, which is 1. Fewer than 60 minutes passed show as 0.
    const int passed = Session::Read<SceneState>().mostRecentTimePassed / MinutesPerHour;
    timeText->SetRichText(fmt::format("{} <color=#f9d22d>+ {}</color>", hours - passed, passed));
    clock->Set("boosted", Session::Read<SceneState>().IsTimeBoostActive());
    clock->Set("hour", hours % 12);
    // Sets the shield's end anew, counted in seconds from now; Update notices and changes the
    // button. Without a session part or scene data the old end stays.
    if (auto* counters = Session::CurrentPart<SceneState>(); counters && Scene::Read().sceneData)
        counters->shieldEndTime = float(Time::Now()) + Scene::Read().sceneData->shieldMins * 60;
}

void TimeMovementWindow::ShowStreak() {
    const int inARow = DataBaseManager::GetQStreak();
    streak->SetStreak(inARow);
    // Shifted by one so that a finished round shows full and not empty: for rounds of 5, a streak
    // of 5 fills 5 bubbles and 6 fills 1.
    bubbleContainer->Set("filled", inARow > 0 ? (inARow - 1) % Constants::reward_q_streak + 1 : 0);
}

void TimeMovementWindow::ShowBuilders() {
    // UpdateValues may run more than once, and the slots of the last run would otherwise pile up.
    buildingContainer->DestroyChildren();
    const auto builders = std::ssize(SceneManager::GetBuilderHuts());
    for (int index = 0; index < BuilderSlots; ++index) {
        const auto slot = Templates::Create<Element>("BuildingTimeItem", buildingContainer);
        // With two huts, slots 2 to 5 are locked; ShowBuildingSite unlocks a slot again if a site
        // falls to it. Sites past the sixth are not shown.
        slot->Set("locked", index >= builders);
        // An obstacle that the step cleared away is no longer there to be shown.
        if (index < std::ssize(unfinished) && unfinished[index]) ShowBuildingSite(*slot, *unfinished[index]);
    }
}

void TimeMovementWindow::ShowAttacks() {
    constexpr int QuestionsPerAttack = 5;
    attackProgress->SetMaxValue(float(Session::CurrentRules().maxAttacks));
    attackProgress->TweenValueChange(float(SceneManager::GetNumAttacks()), true);
    timeTillAttack->SetMaxValue(QuestionsPerAttack);
    // Turns what is still needed into what is done: 2 questions to go fill 3 of 5.
    timeTillAttack->TweenValueChange(float(QuestionsPerAttack - DataBaseManager::GetQuestionsNeededForAttack()), true);
}

void TimeMovementWindow::ShowGrowth(const std::string& row, int capacity, int before, int now, int gain) {
    const auto progress = GetObject().Require(row + "/Progress").GetOrAdd<ProgressPanelScript>();
    progress->SetMaxValue(float(capacity));
    // Puts the bar at the old amount first, so that the tween starts from there and not from where
    // an earlier call left it.
    progress->SetValue(float(before));
    progress->TweenValueChange(float(now), false);
    GetObject().Require(row + "/AddValueLabel").GetOrAdd<Label>()->SetText("+ " + FormatN0(gain));
}
