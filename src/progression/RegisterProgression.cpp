/*
 * Connects the shop, banner, season, pets and achievements to the rest of the game at three
 * moments. RegisterProgression names their templates and adds the listeners that are not tied to a
 * scene. AddProgressionToHud puts two controllers on a HUD, and ConnectProgressionToBase listens
 * to one base scene for as long as it lasts. The season's answer then comes back through
 * LoadSeason, which updates the HUD and the popup queues.
 */
#include "progression/RegisterProgression.h"

#include "api/Player.h"
#include "core/windows/UIManager.h"
#include "core/windows/WindowRoles.h"
#include "engine/runtime/Templates.h"
#include "hud/overlay/GameOverlayWindowScript.h"
#include "progression/achievements/AchievementManager.h"
#include "progression/achievements/AchievementObjController.h"
#include "progression/achievements/AchievementOverlay.h"
#include "progression/achievements/AchievementWindowController.h"
#include "progression/banner/AchievementNotificationScript.h"
#include "progression/pets/PetSelectionWindowScript.h"
#include "progression/pets/PetsWindow.h"
#include "progression/season/Season.h"
#include "progression/season/SeasonButton.h"
#include "progression/season/SeasonMenuController.h"
#include "progression/season/SeasonMenuWindow.h"
#include "progression/season/SeasonRewardsMenu.h"
#include "progression/shop/ShopWindowScript.h"
#include "scene/SceneManager.h"
#include "state/QueuesController.h"
#include "state/RewardUses.h"

namespace {

// Keeps no state: each question goes to Season at that moment. It is an Owner as well, so that the
// caller can hold it without knowing this type.
class CurrentSeasonCalendar final : public Owner, public SeasonCalendar {
    bool IsSeasonRunning() const override { return Season::IsRunning(); }
};

// Waits for a HUD and for the menus to be closed, so that the offer does not open over either.
// PetSelectionWindowScript decides whether there is anything to offer.
Routine OfferFirstPet() {
    co_await WaitWhile([] { return !GameOverlayWindowScript::instance || UIManager::MenuOpen(); });
    co_await WaitSeconds(1);
    PetSelectionWindowScript::OfferFirstPetIfWanted();
}

/// Fetches the season for the base at home: its button and due pictures when it comes, no button when it fails. Either
/// way the help queues are set then, and the one-shot popups once per load.
void LoadSeason(SceneManager& base) {
    // Makes the callback for either outcome. WhileAlive ties it to the base, because the answer
    // may come after the player has left that scene and the captured reference would then dangle.
    const auto settle = [&base](bool loaded) {
        return base.WhileAlive([&base, loaded] {
            if (loaded) {
                Season::SetSeasonIcon();
                Season::ShowDuePopups();
            } else {
                GameOverlayWindowScript::ShowSeasonButton(false);
            }
            QueuesController::SetHelpOverallGoalQueue();
            // exchange() reads the flag and clears it in one step, so a second season fetch for
            // the same base sets the help queue alone, unless the flag has been raised again.
            if (std::exchange(base.setQueues, false)) QueuesController::SetQueues();
        });
    };
    Season::GetCurrentSeason(settle(true), settle(false));
}

} // namespace

// Run this once: the listeners below are added for good, and a second run would add them again, so
// that used amulets would be counted twice.
std::unique_ptr<Owner> RegisterProgression(FeatureAnswers& answers) {
    using Templates::Register;
    Register<ShopWindowScript>("ShopWindow", "progression/shop/ShopWindow.qml");
    Register("ShopCard", "progression/shop/ShopCard.qml");
    Register("ShopRewardCard", "progression/shop/ShopRewardCard.qml");
    Register<AchievementNotificationScript>("PointsBanner", "progression/banner/PointsBanner.qml");
    Register("FlyingPoints", "progression/banner/FlyingPoints.qml");
    Register<SeasonMenuWindow>("SeasonMenuWindow", "progression/season/SeasonMenuWindow.qml");
    // SeasonTier and SeasonTierCard each serve an ordinary and a last variant, so a change to
    // either class must suit both QML files.
    Register<SeasonTier>("SeasonTierRow", "progression/season/SeasonTierRow.qml");
    Register<SeasonTier>("SeasonLastTierRow", "progression/season/SeasonLastTierRow.qml");
    Register<SeasonTierCard>("SeasonTierCard", "progression/season/SeasonTierCard.qml");
    Register<SeasonTierCard>("SeasonLastTierCard", "progression/season/SeasonLastTierCard.qml");
    Register<SeasonMenuController>("SeasonPassMenu", "progression/season/SeasonPassMenu.qml");
    Register<SeasonTierContoller>("SeasonTierColumn", "progression/season/SeasonTierColumn.qml");
    Register<SeasonRewardsMenu>("SeasonRewardsMenu", "progression/season/SeasonRewardsMenu.qml");
    Register<SeasonRewardTier>("SeasonRewardTier", "progression/season/SeasonRewardTier.qml");
    Register<SeasonRewardCard>("SeasonRewardCard", "progression/season/SeasonRewardCard.qml");
    Register<SeasonTierRewardController>("SeasonTierReward", "progression/season/SeasonTierReward.qml");
    Register<PetsWindow>("PetsWindowPrefab", "progression/pets/PetsWindow.qml");
    Register<PetSelectionWindowScript>("PetSelectionWindow", "progression/pets/PetSelectionWindow.qml");
    Register<PetButton>("PetButton", "progression/pets/PetButton.qml");
    Register("PetEvoObject", "progression/pets/PetEvoObject.qml");
    Register("PetStoryPart", "progression/pets/PetStoryPart.qml");
    Register<AchievementWindowController>("AchievementWindow", "progression/achievements/AchievementWindow.qml");
    // One controller drives both looks of an achievement, the card and the row.
    Register<AchievementObjController>("AchievementCard", "progression/achievements/AchievementCard.qml");
    Register<AchievementObjController>("AchievementRow", "progression/achievements/AchievementRow.qml");

    RewardUses::Events().OnSeasonAmuletsUsed.AddForever(Season::AddRewardAmulets);
    Player::OnLogout().AddForever(Season::Reset);
    Player::OnLogout().AddForever([] {
        // The manager is looked up at logout and not captured, since it may not exist yet when
        // this is registered.
        if (AchievementManager::instance) AchievementManager::instance->Reset();
    });
    auto calendar = std::make_unique<CurrentSeasonCalendar>();
    // `answers` gets a plain pointer. The object stays where it is when the unique_ptr is
    // returned, but the caller must keep that for as long as the answers are used.
    answers.seasons = calendar.get();
    return calendar;
}

// The HUD must already hold objects with these two names. GetOrAdd keeps a second call for the
// same HUD from adding a second controller.
void AddProgressionToHud(Object& hud) {
    hud.Require("AchievementOverlay").GetOrAdd<AchievementOverlay>();
    hud.Require("Season").GetOrAdd<SeasonButton>();
}

// The listeners are added in the name of the base, so they go with it and must be connected anew
// for the next one.
void ConnectProgressionToBase(SceneManager& base) {
    base.OnPlayerInitEvent.Add(&base, [] {
        // The waiting routine runs on the UIManager, not on the base.
        if (UIManager::instance) UIManager::instance->StartRoutine(OfferFirstPet());
    });
    base.events.OnWelcomedBack.Add(&base, [] {
        if (AchievementManager::instance) AchievementManager::instance->GetPlayerAchievementProgress();
    });
    base.events.OnSeasonDue.Add(&base, [&base] { LoadSeason(base); });
}
