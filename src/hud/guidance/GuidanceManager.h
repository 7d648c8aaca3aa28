#pragma once

#include "records/Common.h"

#include <functional>

class BaseItemScript;

/// Leads the player to one action at a time: it highlights a building, moves the camera there, puts an arrow on the
/// button to press, and ends by itself when the player has done what was asked. Starting a guidance ends the one
/// before. Whatever a guidance listens to or switches on ends with it. What it asks of the other windows is the
/// signed-in game's GuidanceState. The running guidance is a part of the signed-in game too: a sign-out drops it with
/// all that it had switched on, so nothing of it reaches the next child.
class GuidanceManager {
public:
    /// Where the base lacks the building to point at, these point at nothing.
    static void GuideToCollectResource();
    static void GuideToCollectRidiravurev();
    static void GuideToTrainTroops(int itemId, int amountToTrain);
    static void GuideToBuildBuilding(int itemId);
    static void GuideToUpgradeBuilding(int itemId);
    static void GuideToAnswerQuestion();
    static void GuideToAttack();
    static void GuideToAchievements();
    static void EndCurrentGuidance();
    /// A completed achievement ends the guidance, except one that counts figments until enough are queued, for which
    /// the tutorial waits, and the tutorial's lead to its challenge.
    static void EndCurrentGuidanceForAchievement();
    /// Runs once when the current guidance ends. Without one it never runs.
    static void OnEndCurrentGuidance(std::function<void()> action);

    static void UnhighlightItem();
    static void StopListeningResourcesCollection();
    static void ClickBuilding(int itemId);
    static void MenuOpen(Common::Menu menu);
    static void DisableBaseClick();
    static void EnableBaseClick();
    static void HideShopButton();
    static void HighlightItemOption();
    static void UnHighlightItemOption();
};
