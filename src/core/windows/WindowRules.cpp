/*
 * Holds the table of opening rules, keyed by template name, from which UIManager::Open() learns
 * whether to count a menu, play the sound, refuse a second window or leave the window out of the
 * closing of all.
 */
#include "core/windows/WindowRules.h"

#include <map>

WindowRule RuleForWindow(std::string_view name) {
    // Built at the first call and kept; the keys are views of string literals, which live as long
    // as the program. Flags left out of a row stay false, and those given must follow the field
    // order of WindowRule. A name may have one row only, as the map keeps a single entry for each
    // key.
    static const std::map<std::string_view, WindowRule> rules{
        {"AccountWindow", {.menu = true, .sound = true, .once = true}},
        {"AchievementWindow", {.menu = true, .sound = true}},
        {"AttackLogWindow", {.menu = true, .sound = true}},
        {"AvatarItemsWindow", {.menu = true, .sound = true}},
        {"BattleIntroWindow", {.once = true}},
        {"ChooseSkinWindow", {.menu = true}},
        {"ClanWindow", {.menu = true}},
        {"ExplanationWindow", {.menu = true}},
        {"HelpMenu", {.menu = true}},
        {"HelpfulAlertWindow", {.menu = true}},
        {"HeroUnlockedAnim", {.untracked = true}},
        {"HeroWindow", {.menu = true, .once = true}},
        {"IdleWindow", {.menu = true}},
        {"InfoWindow", {.menu = true, .sound = true}},
        {"InternetWindow", {.menu = true, .once = true}},
        {"LeaderboardWindow", {.menu = true, .sound = true}},
        {"MatchmakingWindow", {.menu = true, .sound = true}},
        {"NewItemWindow", {.sound = true}},
        {"NotificationWindow", {.sound = true}},
        {"ParentGate", {.menu = true, .sound = true}},
        {"PetSelectionWindow", {.untracked = true}},
        {"PetsWindowPrefab", {.menu = true, .once = true}},
        {"PlayerMenu", {.menu = true, .once = true}},
        {"ResearchWindow", {.menu = true}},
        {"ResultWindow", {.menu = true}},
        {"RewardWindow", {.menu = true, .sound = true}},
        {"RewardsMenuWindow", {.menu = true, .sound = true, .once = true}},
        {"SeasonMenuWindow", {.untracked = true}},
        {"SeasonPopupWindow", {.sound = true}},
        {"SelectGradeWindow", {.menu = true, .sound = true, .once = true}},
        {"SettingsWindow", {.menu = true, .sound = true, .once = true}},
        {"ShadowOverlay", {.once = true}},
        {"ShardRankingsWindows", {.menu = true, .sound = true}},
        {"ShopWindow", {.menu = true, .sound = true}},
        {"ShowcaseWindow", {.menu = true, .once = true}},
        {"SummerRewardWindow", {.menu = true, .sound = true}},
        {"TeacherRewardWindow", {.menu = true, .sound = true}},
        {"TimeBoostWindow", {.menu = true, .once = true}},
        {"TimeMovement", {.menu = true, .once = true}},
        {"TrainTroopsWindow", {.menu = true, .sound = true}},
        {"TutorialOverlay", {.once = true, .untracked = true}},
        {"UsernameFixWindow", {.sound = true}},
        {"VideoWindow", {.menu = true, .sound = true}},
    };
    // The match is exact, so a row must spell the name as its opener does, such as
    // "PetsWindowPrefab".
    const auto found = rules.find(name);
    // "AlertWindow" has no row, for instance, so it opens silently, counts as no menu, may be open
    // several times and closes with the others.
    return found == rules.end() ? WindowRule{} : found->second;
}
