/*
 * Ties the HUD's windows to their layouts and to the events that drive them. RegisterHud enters
 * each window in the template registry under the name by which it is opened, and leaves the wiring
 * of one HUD to a callback that runs when that HUD is made. ConnectHudToBase takes the events of
 * one SceneManager and passes them to the overlays and alerts. Its handlers hold no window: they
 * call static functions or look up a current instance when the event comes, so windows may come
 * and go between events.
 */
#include "hud/RegisterHud.h"

#include "api/Player.h"
#include "engine/runtime/Templates.h"
#include "hud/ReadingDesk.h"
#include "hud/boost/TimeBoostWindow.h"
#include "hud/help/HelpfulErrorWindowScript.h"
#include "hud/info/InfoWindowScript.h"
#include "hud/inventory/RewardsMenuWindowScript.h"
#include "hud/options/ChooseSkinWindowController.h"
#include "hud/options/ItemOptionsWindowScript.h"
#include "hud/overlay/GameOverlayWindowScript.h"
#include "hud/overlay/ResourceOverlay.h"
#include "hud/rewards/RewardWindowScript.h"
#include "scene/SceneManager.h"
#include "state/QueuesController.h"

void RegisterHud(ReadingDesk& reading, std::function<void(Object& hud)> addParts) {
    using Templates::Register;
    // The callback outlives this call, so it owns `addParts` by move, while `reading` is held by
    // reference and is not kept alive by it. The HUD gets its desk before `addParts` runs, so the
    // parts are added to a HUD that can already reach reading.
    Register<GameOverlayWindowScript>("GameOverlayWindow", "hud/overlay/GameOverlayWindow.qml",
                                      [&reading, addParts = std::move(addParts)](GameOverlayWindowScript& hud) {
                                          hud.reading = &reading;
                                          addParts(hud.GetObject());
                                      });
    Register<ResourceOverlay>("ResourceOverlayWindow", "hud/overlay/ResourceOverlayWindow.qml");
    Register<ItemOptionsWindowScript>("ItemOptionsWindow", "hud/options/ItemOptionsWindow.qml");
    Register<ChooseSkinWindowController>("ChooseSkinWindow", "hud/options/ChooseSkinWindow.qml");
    Register<HelpfulErrorWindowScript>("HelpfulAlertWindow", "hud/help/HelpfulAlertWindow.qml");
    Register<TimeBoostWindow>("TimeBoostWindow", "hud/boost/TimeBoostWindow.qml");
    Register<InfoWindowScript>("InfoWindow", "hud/info/InfoWindow.qml");
    // These two name no script type: they are registered by their layout alone.
    Register("StatsPanelItem", "hud/info/StatsPanelItem.qml");
    Register("InfoItem", "hud/info/InfoItem.qml");

    QueuesController::Events().OnHelpDue.AddForever(HelpfulErrorWindowScript::ShowHelp);
}

void ConnectHudToBase(SceneManager& base) {
    using Alerts = HelpfulErrorWindowScript;
    using Overlay = GameOverlayWindowScript;
    BaseEvents& events = base.events;
    events.OnStockChanged.Add(&base, [] { ResourceOverlay::UpdateResources(); });
    events.OnChallengesChanged.Add(&base, &ResourceOverlay::UpdateAttackInfo);
    events.OnStockCounted.Add(&base, &ResourceOverlay::SetResource);
    events.OnGameClockChanged.Add(&base, &Overlay::UpdateGameClock);
    events.OnHudShown.Add(&base, [] {
        Overlay::SetUsername(Player::GetUsername());
        Overlay::SetShards(Player::GetShards());
        Overlay::SetAllButtons(true);
    });
    events.OnHomeLoaded.Add(&base, [](bool cameHome) {
        cameHome ? Overlay::SetLocalLeaderboardPoints() : Overlay::GetLeaderboardPoints();
    });
    events.OnBattleRewardShown.Add(&base, [] {
        // The reward window is optional here: with none open, the event passes without effect, and
        // this handler keeps nothing for a window that opens later.
        if (RewardWindowScript::instance) RewardWindowScript::instance->InitBattleBoxes("challenge");
    });
    events.OnConsumablesChanged.Add(&base, [] {
        if (RewardsMenuWindowScript::instance) RewardsMenuWindowScript::instance->RenderConsumables();
    });
    events.OnViziduVuziLevelled.Add(&base, &Overlay::UpdateFeatureGateButtons);
    events.OnDefensesFetched.Add(&base, &Overlay::ShowDefenseAlerts);
    events.OnFriendRequestsFetched.Add(&base, &Overlay::ShowFriendReqAlerts);
    events.OnTimeBoostShown.Add(&base, &Overlay::SetTimeBoostActive);

    events.OnNeedTroops.Add(&base, &Alerts::ShowNeedTroopsAlert);
    events.OnNoChallengesLeft.Add(&base, &Alerts::ShowNeedNoAttacksAlert);
    events.OnNeedBuilder.Add(&base, [](bool mayBuildAHut) {
        mayBuildAHut ? Alerts::ShowBuilderNeedeCanBuy() : Alerts::ShowBuilderNeedeCantBuy();
    });
    events.OnNeedViziduVuziLevel.Add(&base, &Alerts::ShowNeedUpgradeViziduVuzi);
    events.OnNotEnoughResource.Add(&base, &Alerts::ShowNotEnoughResource);
}
