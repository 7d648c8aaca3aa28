/*
 * Declares the window, which has one chosen tab at a time and keeps the goals shown on it.
 */
#pragma once

#include "core/widgets/MenuTabController.h"
#include "core/windows/ITrackableWindow.h"
#include "core/windows/WindowScript.h"
#include "progression/achievements/AchievementManager.h"

/// The achievement window (AchievementWindow.qml): every achievement in five tabs, each tab with its count of
/// completed ones.
class AchievementWindowController : public WindowScript, public ITrackableWindow {
public:
    // The current tab's goals after Render has filtered and sorted them. The records themselves
    // are shared with the manager.
    AchievementManager::AchievementList achList;

    std::string WindowID() const override { return "AchievementWindow"; }
    void Close() override;
    // Takes effect only after Awake, which hides the arrow.
    void EnableTutorialArrow() { tutorialArrow->SetActive(true); }

    void OnClickAllTab();
    void OnClickBuildingsTab();
    void OnClickFigmentsTab();
    void OnClickChallengesTab();
    void OnClickReadingTab();

private:
    void Awake() override;
    void RenderAll();
    // Takes its own copy of the list, because it erases and sorts entries.
    void Render(MenuTabController& chosen, AchievementManager::AchievementList list);

    // Set by the first Close, so that listeners hear of the closing once.
    bool closed = false;

    Child<Object> AchievementContainer{this, "AchievementContainer"};
    Child<MenuTabController> AllTab{this, "AllTab"};
    Child<MenuTabController> BuildingTab{this, "BuildingTab"};
    Child<MenuTabController> FigmentTab{this, "FigmentTab"};
    Child<MenuTabController> ChallengeTab{this, "ChallengeTab"};
    Child<MenuTabController> QuestionTab{this, "QuestionTab"};
    Child<Object> tutorialArrow{this, "TutorialArrow"};
};
