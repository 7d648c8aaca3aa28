/*
 * Joins the tutorial to the rest of the game through interfaces and events. RegisterTutorial sets
 * up the screen templates, two lasting listeners and the hero menu's gate, while
 * ConnectTutorialToBase gives one SceneManager its BaseTutorial and its listeners. TutorialOnBase
 * keeps no state: its answers come from TutorialView and TutorialUtilities. Both the hero menu
 * gate and the season tap ask FeatureGates whether a feature is open and, if not, which level it
 * needs.
 */
#include "tutorial/RegisterTutorial.h"

#include "api/Player.h"
#include "core/Constants.h"
#include "core/windows/UIManager.h"
#include "core/windows/WindowRoles.h"
#include "engine/runtime/Templates.h"
#include "hud/gates/FeatureGate.h"
#include "hud/guidance/GuidanceManager.h"
#include "progression/season/Season.h"
#include "scene/SceneManager.h"
#include "state/FeatureGates.h"
#include "state/QueuesController.h"
#include "state/heroes/HeroManager.h"
#include "telemetry/AnalyticsController.h"
#include "tutorial/TutorialUtilities.h"
#include "tutorial/TutorialView.h"
#include "tutorial/gates/IntroductoryDialogWindow.h"
#include "tutorial/help/HelpWindowScript.h"

namespace {

class TutorialOnBase final : public BaseTutorial {
    bool IsRunning() const override { return bool(TutorialView::Instance); }
    bool FinishedPartOne() const override { return TutorialView::FinishedPartOne(); }
    int Version() const override { return TutorialUtilities::GetTutorialVersion(); }
    void SetStep(int step) override { TutorialView::InitializeCurrentStep(step); }
    void Open(const std::string& variant) override {
        UIManager::ShowTutorial();
        // The view is looked up again after ShowTutorial, and the variant starts only if there is
        // one by then.
        if (TutorialView::Instance) TutorialView::Instance->StartTutorial(variant);
    }
};

class HeroMenuLevel final : public Owner, public HeroMenuGate {
    // An empty result means that no level is missing, so a caller must tell it apart from a level
    // of 0.
    std::optional<int> LevelStillRequired() const override {
        constexpr auto Feature = FeatureGates::FEATURE::HEROMENU;
        if (FeatureGates::HasFeatureUnlocked(Feature)) return std::nullopt;
        return FeatureGates::GetViziduVuziLevelRequired(Feature);
    }
};

/// The season's island lies beyond the grid; a tap on it opens the season, once it runs and its gate is open.
void CheckSeasonClick(Vector3 point) {
    if (Player::IsInTutorial() && !TutorialView::FinishedPartOne())
        return UIManager::ShowAlert("Come back later once you've finished the tutorial!", 3);
    // The edges count as inside: a tap at x 45, z 42 goes on, while one at x 44.9 ends here
    // without an alert.
    if (point.x < 45 || point.x > 55 || point.z < 32 || point.z > 42) return;

    constexpr auto feature = FeatureGates::FEATURE::SEASONMENU;
    // A missing season is treated like a finished one. This comes before the gate, so a player
    // whose season menu is locked reads about the level only while a season runs.
    if (!Season::currentSeason() || Season::currentSeason()->seasonOver) {
        UIManager::ShowAlert("The current season is over, check back later!", 5);
    } else if (FeatureGates::HasFeatureUnlocked(feature)) {
        AnalyticsController::ReportScreenVisit(Constants::screen_season, Constants::screen_season);
        UIManager::ShowNewSeasonWindow(false);
    } else {
        const int level = FeatureGates::GetViziduVuziLevelRequired(feature);
        UIManager::ShowAlert(fmt::format("Unlock the Season at Vizidu Vuzi Lvl {}", level), 4);
    }
}

} // namespace

std::unique_ptr<Owner> RegisterTutorial() {
    Templates::Register<HelpWindowScript>("HelpMenu", "tutorial/help/HelpMenu.qml");
    Templates::Register<TutorialView>("TutorialOverlay", "tutorial/TutorialOverlay.qml");
    Templates::Register<IntroductoryDialogWindow>("IntroductoryDialogWindow",
                                                  "tutorial/gates/IntroductoryDialogWindow.qml");
    QueuesController::Events().OnIntroductionDue.AddForever(IntroductoryDialogWindow::ShowExplanation);

    HeroManager::Events().OnHeroNotifs.AddForever(FeatureGate::SetHeroNotifs);
    auto heroMenuLevel = std::make_unique<HeroMenuLevel>();
    // The gate takes the object's address, which stays the same when ownership passes to the
    // caller on return.
    HeroMenuGate::instance = heroMenuLevel.get();
    return heroMenuLevel;
}

void ConnectTutorialToBase(SceneManager& base) {
    base.tutorial = std::make_unique<TutorialOnBase>();
    base.events.OnHomeGroundTapped.Add(&base, CheckSeasonClick);
    base.events.OnAttackChosen.Add(&base, &GuidanceManager::EndCurrentGuidance);
    // The features that the player has yet to see are marked a little after the base has loaded.
    base.events.OnHomeLoaded.Add(&base, [&base] {
        // Whether the player is in the tutorial is asked when the delay has passed, not when the
        // base loads.
        base.After(2, [] {
            if (!Player::IsInTutorial()) FeatureGate::SetFeatureNotifs();
        });
    });
}
