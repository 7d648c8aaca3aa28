#pragma once

#include "core/widgets/ProgressPanelScript.h"
#include "core/windows/WindowScript.h"
#include "engine/ui/Button.h"
#include "questions/summary/StreakController.h"

class BaseItemScript;

/// Applies the game minutes that are pending, and shows what they did: to the clock, the building sites, the mines, the
/// attacks, the shield and the army. Only the debug clock button opens it.
class TimeMovementWindow : public WindowScript {
public:
    static inline Ref<TimeMovementWindow> instance;

    /// In a debug build, moves the clock by a minute and hands out what a correct answer would, and opens this window
    /// to show it, or shows it again there.
    static void AdvanceByDebugClock();

    /// Shows the changes since the window opened.
    void UpdateValues();
    void Close() override;

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void NextQuestion();
    void ShowClock();
    void ShowStreak();
    void ShowBuilders();
    void ShowAttacks();
    /// Fills the bar of a row from `before` to `now`, and writes the gain beside it.
    void ShowGrowth(const std::string& row, int capacity, int before, int now, int gain);

    std::vector<Ref<BaseItemScript>> unfinished;
    int goldBefore = 0;
    int elixirBefore = 0;
    int troopCountBefore = 0;
    std::optional<bool> shieldShown;

    Child<Element> clock{this, "Clock"};
    Child<Label> timeText{this, "Time"};
    Child<StreakController> streak{this, "StreakDisplay"};
    Child<Element> bubbleContainer{this, "Bubbles"};
    Child<Object> buildingContainer{this, "Builders"};
    Child<ProgressPanelScript> attackProgress{this, "Attacks/Progress"};
    Child<ProgressPanelScript> timeTillAttack{this, "NextAttack/Progress"};
    Child<Button> nextQuestion{this, "NextQuestion"};
    Child<Button> shield{this, "Shield"};
};
