/*
 * Connects code that knows only the BaseView and RewardTarget interfaces to the scene. On waking,
 * the component hands itself to the session as both and subscribes to player, logout, menu and
 * hero events. After that, calls through the interfaces are mostly passed straight to
 * SceneManager, SceneItems or TrainingScript, and the result of a reward goes back to the caller.
 * Only the indicators and the building skins walk through the placed items here.
 */
#include "scene/controller/BasePorts.h"

#include "api/Player.h"
#include "core/QHEventManger.h"
#include "core/Session.h"
#include "core/windows/UIManager.h"
#include "net/ExpiredSessionHandler.h"
#include "scene/SceneItems.h"
#include "scene/SceneManager.h"
#include "scene/controller/TrainingScript.h"
#include "scene/items/BaseItemScript.h"
#include "state/DataBaseManager.h"
#include "state/heroes/HeroManager.h"

void BasePorts::Awake() {
    const auto handOver = [this](Session& session) {
        BaseView::HandTo(session, this);
        RewardTarget::HandTo(session, this);
    };
    // A session that already exists is served at once, and the subscription below serves those
    // made later. Without both, the order in which session and component come up would matter.
    if (auto* session = Session::Current()) handOver(*session);
    Player::OnSessionMade().Add(this, handOver);
    // SceneManager and UIManager must have their instances by now, as both are used unchecked.
    // This event is raised after each successful profile load, so also on the way home from a
    // battle.
    SceneManager::instance->OnPlayerInitEvent.Add(this, [this] {
        DataBaseManager::HandleOnPlayerInitEvent();
        // The saving that this arms stops when the sign-in expires; the listener ends with the signed-in game.
        QHEventManger::Listen<&GameEvents::OnSignInExpired>(this, &DataBaseManager::StopInvokeRepeatingMethods);
    });
    ExpiredSessionHandler::OnLogoutRequested().Add(this, [] { SceneManager::Logout(true); });
    UIManager::instance->OnMenuClosed.Add(this, &SceneManager::CloseQueue);
    // The glow follows the number of unseen notices, so a count of zero switches it off again.
    HeroManager::Events().OnHeroNotifs.Add(this, [](int unseen) { SceneItems::Live().SetHeroHubGlow(unseen > 0); });
}

void BasePorts::EnterNormalMode() {
    SceneManager::EnterNormalMode();
}

void BasePorts::Logout(bool sendUpdate, const std::string& errorMessage) {
    SceneManager::Logout(sendUpdate, errorMessage);
}

void BasePorts::UpdateAttacksAndDefenses() {
    SceneManager::UpdateAttacksAndDefenses();
}

void BasePorts::UpdateFriendReqAlert() {
    SceneManager::UpdateFriendReqAlert();
}

void BasePorts::TrainTroop(int itemId, const std::string& spineSkin) {
    TrainingScript::TrainTroop(itemId, spineSkin);
}

void BasePorts::LoadPets() {
    SceneItems::Live().LoadPets();
}

void BasePorts::ShowCorrectIndicators() {
    for (const auto& item : SceneItems::Live().itemInstances.Values()) {
        if (item->Is(Common::KeyBuildingType::Barracks)) item->SetCorrectTrainIndicator();
        if (item->Is(Common::KeyBuildingType::Lab)) item->SetCorrectResearchIndicator();
    }
}

void BasePorts::SetTimeBoostUI() {
    SceneManager::SetTimeBoostUI();
}

void BasePorts::ConsumeConvertedVevada(int amount) {
    SceneManager::ConsumeResource(Common::Resource::Vevada, amount,
                                  AnalyticsController::ResourceSourceTypes::Conversion,
                                  AnalyticsController::ResourceItemID::ConvertedFromVevada);
}

bool BasePorts::AddAttacks(int quantity) {
    return SceneManager::AddAttacks(quantity);
}

// The second argument, replaceId in the header, is ignored: reward troops are added only if there
// is room, and no unit makes way for them.
bool BasePorts::TrainRewardTroops(int troopId, int, const std::string& spineSkin, int quantity) {
    return SceneManager::TrainRewardTroops(troopId, spineSkin, quantity);
}

bool BasePorts::AddRewardResourcePercent(int percent) {
    return SceneManager::AddRewardResourcePercent(percent);
}

bool BasePorts::PlaceDecoration(int itemId) {
    return SceneItems::Live().AttemptAddItem(itemId, true);
}

void BasePorts::EquipAvatarItem(const Reward& reward) {
    SceneManager::EquipAvatarItem(reward);
}

// Changes every placed item of this kind, both on screen and in the saved data, and returns how
// many there were. Zero means that none stands on the base, which is not treated as an error.
int BasePorts::ApplyBuildingSkin(int itemId, const std::string& skin) {
    int count = 0;
    for (const auto& item : SceneItems::Live().itemInstances.Values()) {
        if (item->fullItemData->id != itemId) continue;
        item->RefreshSkin(skin);
        // currentSkinId is read after RefreshSkin has run, so swapping these two calls could save
        // a different id.
        DataBaseManager::UpdateItemSkin(item->instanceId, item->currentSkinId, skin);
        ++count;
    }
    return count;
}

void BasePorts::ChangeWorld(int backgroundId, bool save) {
    SceneManager::ChangeWorld(backgroundId, save);
}
