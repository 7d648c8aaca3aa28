#pragma once

#include "engine/runtime/Event.h"
#include "records/Common.h"
#include "state/ExplainableFeature.h"

#include <string>
#include <vector>

/// Popups, hints and limits that apply once per player. Each has a counter in the saved base, so it holds on every
/// device; an operation shows its thing while the counter is 0, counts it up and saves.
class QueuesController {
public:
    /// A picture that a season shows once, and the counter that remembers it.
    struct SeasonPopup {
        std::string key;
        std::string image;
    };

    /// What is due when the base has loaded: the conversion of Vevada, then the leaderboard's popup.
    static void SetQueues();
    static void SetVevadaConvertQueue();
    static void SetLeaderboardPopupQueue();

    /// These take the current season's start popup, and the popups of its tiers that are not locked.
    static void SetSeasonStartEndPopupQueue(float seasonId, const SeasonPopup& start);
    static void SetSeasonTierPopupQueue(const std::vector<SeasonPopup>& tiers);
    static void SetSeasonTrailerQueue();

    static void SetHelpResourceQueue(Common::Resource resource);
    static void SetHelpBuildQueue();
    static void SetHelpChallengeQueue();
    static void SetHelpUpgradeBuildingQueue();
    static void SetHelpTimeQueue();
    static void SetHelpOverallGoalQueue();
    static void SetHelpTrainTroopQueue();
    static void SetRateRequestQueue();
    static void ShowIntroductionIfFirstTime(ExplainableFeature feature, bool shouldReopenOptions);

    static bool HasSelectedHeroes();
    static void SelectedHeroes();
    /// A feature goes by the name of its member of FeatureGates::FEATURE, such as "PETMENU".
    static bool HasSeenFeature(const std::string& feature);
    static void SeeFeature(const std::string& feature);
    static std::string GetWeeklyRewardKey(int week, int year);
    static bool HasEarnedWeeklyReward(int week, int year);
    static void EarnWeeklyReward(int week, int year);
    static bool CanPurchaseAttack();
    static void SetPurchaseAttackQueue(int num);

    static int GetQueue(const std::string& key);
    /// Saves at once when the value is new.
    static void SetQueue(const std::string& key, int value);

    /// Each of these asks for its window to be opened. The popups carry the name of their picture; that of the
    /// conversion also shows the store button. The features that open the windows listen for the whole run.
    struct Due {
        Event<Common::StepSets> OnHelpDue;
        Event<ExplainableFeature, bool> OnIntroductionDue;
        Event<const std::string&> OnSeasonStartPopupDue;
        Event<const std::string&> OnSeasonTierPopupDue;
        Event<const std::string&> OnConversionPopupDue;
    };
    /// Those of the present run (see GameRun). Throws before the game has started.
    static Due& Events();
};
