#include "tutorial/RegisterTutorial.h"

#include "api/Player.h"
#include "core/windows/WindowRoles.h"
#include "engine/runtime/Templates.h"
#include "state/QueuesController.h"
#include "state/heroes/HeroManager.h"
#include "tutorial/TutorialView.h"
#include "tutorial/gates/FeatureGates.h"
#include "tutorial/gates/IntroductoryDialogWindow.h"
#include "tutorial/guidance/GuidanceManager.h"
#include "tutorial/help/HelpWindowScript.h"

namespace {

class HeroMenuLevel final : public Owner, public HeroMenuGate {
    std::optional<int> LevelStillRequired() const override {
        constexpr auto Feature = FeatureGates::FEATURE::HEROMENU;
        if (FeatureGates::HasFeatureUnlocked(Feature)) return std::nullopt;
        return FeatureGates::GetViziduVuziLevelRequired(Feature);
    }
};

} // namespace

std::unique_ptr<Owner> RegisterTutorial() {
    Templates::Register<HelpWindowScript>("HelpMenu", "tutorial/help/HelpMenu.qml");
    Templates::Register<TutorialView>("TutorialOverlay", "tutorial/TutorialOverlay.qml");
    Templates::Register<IntroductoryDialogWindow>("IntroductoryDialogWindow",
                                                  "tutorial/gates/IntroductoryDialogWindow.qml");
    QueuesController::OnIntroductionDue.AddForever(IntroductoryDialogWindow::ShowExplanation);

    HeroManager::OnHeroNotifs.AddForever(FeatureGate::SetHeroNotifs);
    Player::OnLogout().AddForever(GuidanceManager::EndCurrentGuidance);
    auto heroMenuLevel = std::make_unique<HeroMenuLevel>();
    HeroMenuGate::instance = heroMenuLevel.get();
    return heroMenuLevel;
}
