/*
 * Fills the window with the goals of the chosen tab. The tab handlers report the click, pick a
 * list by action and pass it to Render, which resets the tabs, filters and sorts the list, counts
 * the completed goals and rebuilds the rows. Awake announces the opening and shows the first tab,
 * and Close announces the closing.
 */
#include "progression/achievements/AchievementWindowController.h"

#include "core/QHEventManger.h"
#include "engine/runtime/Templates.h"
#include "progression/achievements/AchievementObjController.h"
#include "telemetry/AnalyticsController.h"
#include "telemetry/AnalyticsDispatcher.h"

using Action = AchievementManager::AchievementAction;

void AchievementWindowController::Awake() {
    AllTab->OnClick.Add(this, &AchievementWindowController::OnClickAllTab);
    BuildingTab->OnClick.Add(this, &AchievementWindowController::OnClickBuildingsTab);
    FigmentTab->OnClick.Add(this, &AchievementWindowController::OnClickFigmentsTab);
    ChallengeTab->OnClick.Add(this, &AchievementWindowController::OnClickChallengesTab);
    QuestionTab->OnClick.Add(this, &AchievementWindowController::OnClickReadingTab);

    // Hidden until EnableTutorialArrow, which must be called after Awake or this line would undo
    // it.
    tutorialArrow->SetActive(false);
    QHEventManger::Raise<&GameEvents::OnAchievementsOpened>();
    RenderAll();
    AnalyticsController::ReportScreenVisit("Achievement Window", "gameOverlay");
    AnalyticsController::InfoScreenViewed("Achievement Window");
}

void AchievementWindowController::OnClickAllTab() {
    AnalyticsDispatcher::TrackWindowEvent(*this, "ClickTab:All");
    RenderAll();
}

// Kept apart from the click handler so that Awake can show this tab without reporting a click that
// nobody made.
void AchievementWindowController::RenderAll() {
    // Without a manager the tab is still chosen, with no rows and a count of 0/0.
    if (!AchievementManager::instance) return Render(*AllTab, {});
    // The tab sorts the manager's own list.
    AchievementManager::SortByPriority(AchievementManager::instance->achievements);
    // Render takes the list by value, so what it erases there stays in the manager's list.
    Render(*AllTab, AchievementManager::instance->achievements);
}

void AchievementWindowController::OnClickBuildingsTab() {
    AnalyticsDispatcher::TrackWindowEvent(*this, "ClickTab:Buildings");
    Render(*BuildingTab,
           AchievementManager::GetAchievementsByActions({Action::BUILDBUILDING, Action::UPGRADEBUILDING}));
}

void AchievementWindowController::OnClickFigmentsTab() {
    AnalyticsDispatcher::TrackWindowEvent(*this, "ClickTab:Figments");
    Render(*FigmentTab, AchievementManager::GetAchievementsByActions({Action::TRAINTROOP, Action::QUEUETROOP}));
}

void AchievementWindowController::OnClickChallengesTab() {
    AnalyticsDispatcher::TrackWindowEvent(*this, "ClickTab:Challenges");
    Render(*ChallengeTab, AchievementManager::GetAchievementsByActions({Action::EARNSHARDS}));
}

void AchievementWindowController::OnClickReadingTab() {
    AnalyticsDispatcher::TrackWindowEvent(*this, "ClickTab:Reading");
    Render(*QuestionTab, AchievementManager::GetAchievementsByActions({Action::ANSWERQUESTION}));
}

void AchievementWindowController::Render(MenuTabController& chosen, AchievementManager::AchievementList list) {
    // Resets all five tabs before marking one, so that only the chosen tab has a count and is
    // disabled against a second click.
    for (MenuTabController* tab : {&*AllTab, &*BuildingTab, &*FigmentTab, &*ChallengeTab, &*QuestionTab}) {
        tab->SetInteractable(true);
        tab->SetSelected(false);
        tab->SetCount("");
    }
    // The guide's own steps of the tutorial are its strip's, so the window counts the same goals in the tutorial
    // as after it.
    std::erase_if(list, [](const auto& achievement) { return achievement->isTutorial; });
    achList = std::move(list);
    AchievementManager::SortByPriority(achList);
    // The same test that gives a row its tick, so the count and the ticks agree. It runs after the
    // tutorial's goals are gone: of 12 goals with 3 from the tutorial and 4 of the others
    // completed, the tab shows 4/9.
    const auto complete = std::ranges::count_if(achList, [](const auto& achievement) {
        return AchievementManager::instance && AchievementManager::instance->HasBeenCompleted(achievement->id);
    });
    chosen.SetInteractable(false);
    chosen.SetSelected(true);
    chosen.SetCount(std::to_string(complete) + "/" + std::to_string(achList.size()));

    AchievementContainer->DestroyChildren();
    for (const auto& achievement : achList) {
        const auto row = Templates::Create<AchievementObjController>("AchievementRow", &*AchievementContainer);
        row->SetData(achievement);
        // The name is copied into the handler, which outlives the loop variable.
        row->button->OnClick.Add(this, [this, name = achievement->name] {
            AnalyticsDispatcher::TrackWindowEvent(*this, "ClickAchievement:" + name);
        });
    }
}

void AchievementWindowController::Close() {
    WindowScript::Close();
    // Close may run more than once. The exchange lets the closed event out on the first call
    // alone.
    if (!std::exchange(closed, true)) QHEventManger::Raise<&GameEvents::OnAchievementsClosed>();
}
