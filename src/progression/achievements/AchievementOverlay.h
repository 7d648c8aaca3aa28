#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Element.h"
#include "progression/achievements/AchievementManager.h"

class AchievementObjController;

/// The strip of achievement cards on the HUD (AchievementStrip.qml). It opens for a few seconds whenever it is given
/// new cards or one of them completes, and the player can fold it away.
class AchievementOverlay : public Element {
public:
    static inline Ref<AchievementOverlay> instance;

    std::vector<Ref<AchievementObjController>> showingAchievements;
    bool isOpen = false;

    void ShowAchievements(const AchievementManager::AchievementList& achievements, bool selectFirst);
    void CompleteAchievement(int id);
    void UpdateProgressAchievement(int id);
    void SelectAchievement(int id);
    void RerenderSize();
    bool AnyMoreShowingAchievements() const { return !showingAchievements.empty(); }
    void SetAchievementButtonActive(bool active);
    void ShowArrow(bool show);
    void OnClickCarrot();
    void ClickMenuIcon();

private:
    void Awake() override;
    void Start() override;
    void SetSizeByCount(std::size_t count);
    Routine FlashAchievements();
    /// Whether the window button may show: not in the first part of the tutorial.
    static bool MayShowWindowButton();

    RoutineHandle flashing;

    Child<Object> AchievementContainer{this, "AchievementContainer"};
    Child<Button> carrot{this, "Carrot"};
    Child<Button> AchievementWindowButton{this, "AchievementWindowButton"};
    Child<Object> arrow{this, "Arrow"};
};
