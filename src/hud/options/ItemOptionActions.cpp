// What the buttons of the option bar do.

#include "core/QHEventManger.h"
#include "core/Session.h"
#include "core/windows/UIManager.h"
#include "engine/text/EnumNames.h"
#include "gamedata/Reward.h"
#include "hud/WindowRoles.h"
#include "hud/help/HelpfulErrorWindowScript.h"
#include "hud/options/ItemOptionsWindowScript.h"
#include "hud/overlay/GameOverlayWindowScript.h"
#include "scene/SceneItems.h"
#include "scene/SceneManager.h"
#include "scene/items/BaseItemScript.h"
#include "scene/items/ObstacleController.h"
#include "state/DataBaseManager.h"
#include "state/QueuesController.h"
#include "state/SceneState.h"
#include "state/ShopState.h"
#include "state/heroes/HeroManager.h"
#include "telemetry/AnalyticsController.h"

namespace {

using Kind = Common::KeyBuildingType;

// Reports a placed or cancelled building with its level 1 price, but only while the shop window
// can be found.
void ReportToStore(const ItemsCollection::ItemData& entry, bool bought) {
    const auto& level = entry.GetLevel(1);
    if (UIManager::Find("ShopWindow"))
        AnalyticsController::ClickStoreItem(std::to_string(entry.id), "Building", bought, level.buildCost,
                                            EnumName(level.costResource), Session::Read<ShopState>().currentShop);
}

// Keeps a run of walls going by starting the next one as soon as the last is placed. With 24 of 25
// walls built there is room, with 25 there is none; gold equal to the price is enough. The level
// builder skips both limits. When room and gold are both lacking, the alert speaks of the room.
void PlaceNextWall(const ItemsCollection::ItemData& wall) {
    const bool hasRoom = Session::Read<SceneState>().GetCurrentBuildingAmount(wall.id) <
                         Session::Read<SceneState>().GetMaxBuildingAllowed(wall.id);
    const bool hasGold = Session::Read<SceneState>().numberOfGoldInStorage >= wall.GetLevel(1).buildCost;
    if ((hasRoom && hasGold) || SceneManager::instance->isLevelBuilder)
        return void(SceneItems::Live().AttemptAddItem(wall.id, false));
    UIManager::ShowAlert(hasRoom ? "You do not have enough zodev to build another wall!"
                                 : "You have already built the maximum number of walls!",
                         3);
}

void TakeOffBase(const Ref<BaseItemScript>& item) {
    SceneItems::Live().DeselectSelected();
    DataBaseManager::RemoveItem(item->instanceId);
    SceneManager::RemoveItem(item);
}

} // namespace

// Cases that return deal with the bar themselves: SelectRow and Rotate show it again with other
// options, and Add hides it only when the item has really been placed. Cases that break are
// finished with the bar, which is hidden at the end. A new option must choose between the two.
void ItemOptionsWindowScript::Click(ItemOption option) {
    if (!item) return HideOptions();
    switch (option) {
    case ItemOption::SelectRow: return OnClickSelectRow();
    case ItemOption::Rotate: return OnClickRotateWalls();
    case ItemOption::Add: return OnClickAddButton();
    case ItemOption::Remove: OnClickRemoveButton(); break;
    case ItemOption::Info: OnClickInfoButton(); break;
    case ItemOption::Upgrade: OnClickUpgradeButton(); break;
    case ItemOption::Pets: OnClickPetsWindow(); break;
    case ItemOption::Help: HelpfulErrorWindowScript::ShowHelpForSelectedBuilding(); break;
    case ItemOption::Train: UIManager::ShowTrainTroopsWindow(false); break;
    case ItemOption::Research: UIManager::ShowResearchWindow(); break;
    case ItemOption::Skins: UIManager::ShowChooseSkinWindow(Common::GameWindow::BuildingSkin); break;
    case ItemOption::Teleport: UIManager::ShowChooseSkinWindow(Common::GameWindow::BGSkin); break;
    case ItemOption::AvatarItems: UIManager::ShowAvatarItemsWindow(); break;
    case ItemOption::Clan: UIManager::ShowClanWindow(); break;
    case ItemOption::Hero: UIManager::ShowHeroWindow(); break;
    case ItemOption::Open: item->OpenReward(); break;
    case ItemOption::ClearObstacle: item->ObstacleControl->TryRemoveObstacle(); break;
    case ItemOption::Question:
        GameOverlayWindowScript::OnClickQuestionButton();
        SceneItems::Live().DeselectSelected();
        break;
    }
    HideOptions();
}

void ItemOptionsWindowScript::OnClickInfoButton() {
    // Buildings get the plain info window, and so do avatar and pets where there is no hero
    // window.
    if (!item->isTroop || !UIManager::HasWindow("HeroWindow")) return UIManager::ShowInfoWindow();
    const int troopId = item->fullTroopData->id;
    // The pet is noted before the hero window opens, so that it can be read while opening. Closing
    // the option bar sets it back to -1.
    if (auto* counters = Session::CurrentPart<SceneState>(); counters && item->isPet) counters->selectedPetId = troopId;
    UIManager::ShowHeroWindow();
    if (const auto heroes = UIManager::Find("HeroWindow").As<HeroPicker>())
        heroes->SelectHero(item->isPet ? HeroManager::GetPetId(troopId) : HeroManager::GetAvatarId());
}

void ItemOptionsWindowScript::OnClickUpgradeButton() {
    // A selected row is upgraded at once, without the info window. A single item only gets its
    // prompt flag, which is set before that window opens.
    if (SceneItems::Live().selectedWalls.size() > 1) return UpgradeWalls();
    item->upgradePrompt = true;
    UIManager::ShowInfoWindow();
}

void ItemOptionsWindowScript::OnClickLockedUpgrade() {
    // A tool tip is easily missed, above all under a finger.
    if (item && !item->HighenoughVCToUpgrade())
        HelpfulErrorWindowScript::ShowNeedViziduVuziLevel(item->GetNextVCRrequired());
}

void ItemOptionsWindowScript::UpgradeWalls() {
    // The gold must cover the whole row before any wall is touched. If the next levels cost 100,
    // 100 and 200, then 399 gold upgrades nothing and 400 is enough.
    if (Session::Read<SceneState>().numberOfGoldInStorage < CalculateTotalUpgradeCost(SceneItems::Live().selectedWalls))
        return UIManager::ShowAlert("You don't have enough resources!", 3);
    // Walks a copy of the row, so that a change of the selection during an upgrade cannot disturb
    // the loop. Walls that cannot be upgraded are passed over.
    for (const auto row = SceneItems::Live().selectedWalls; const auto& wall : row)
        if (wall->CanUpgradeBuildingWithBuilders()) wall->UpgradeBuildingLevel();
    SceneItems::Live().DeselectSelected();
}

void ItemOptionsWindowScript::OnClickPetsWindow() {
    UIManager::ShowPetsWindow();
    // A pet's own figures are shown only once its window is open and can be found; for a building
    // the window stays at its general view.
    if (const auto pets = UIManager::Find("PetsWindowPrefab").As<PetView>(); pets && item->isPet)
        pets->RenderStats(*item->fullTroopData);
}

void ItemOptionsWindowScript::OnClickSelectRow() {
    SceneItems::Live().SelectRowOfWalls(item);
    // The options are worked out again, because a selected row offers Rotate where a single wall
    // offers SelectRow.
    ShowOptions();
}

void ItemOptionsWindowScript::OnClickRotateWalls() {
    SceneItems::Live().RotateRowOfWalls(SceneItems::Live().selectedWalls);
    if (IsAlive()) ShowOptions();
}

void ItemOptionsWindowScript::OnClickAddButton() {
    // Guards against a second click on the same preview. The flag is set when the Add button is
    // dressed and cleared when an item has been added, so an attempt that fails can be repeated.
    if (!canAdd) return;
    const ItemsCollection::ItemData& entry = *item->fullItemData;
    const ItemsCollection::Configuration& price = entry.GetLevel(1);
    // The stock may have been spent on something else since the placing began.
    if (!SceneManager::instance->isLevelBuilder && !SceneItems::Live().HasEnoughResources(price)) return;
    // Read before the item is added and the decoration reward is removed, since the payment
    // further down must go by the state at the click.
    const bool isFree = SceneItems::Live().decorationReward || SceneManager::instance->isLevelBuilder;
    const auto added = SceneItems::Live().AddItem(entry.id, false, true);
    if (!added) return;
    canAdd = false;
    HideOptions();

    if (entry.keyBuildingType == Kind::Decoration) {
        AnalyticsController::AcquireBuilding(entry.name, std::to_string(entry.id), EnumName(entry.buildingType));
        SceneItems::Live().RemoveDecorationRewardIfNeeded();
    }
    if (SceneItems::Live().selectedItem == item) SceneItems::Live().DeselectSelected();
    SceneItems::Live().DestroyPreviewedItemIfNeeded();
    // Payment comes after the item has been added, so a refused placement costs nothing, and
    // before the next wall is considered, whose gold check reads the stock.
    if (!isFree)
        SceneManager::ConsumeResource(price.costResource, price.buildCost,
                                      AnalyticsController::ResourceSourceTypes::Gameplay,
                                      AnalyticsController::ResourceItemID::AddBuilding);
    added->Save();
    QueuesController::SetHelpBuildQueue();
    ReportToStore(entry, true);
    // A wall leads on to the next wall; other buildings send their update right away.
    entry.keyBuildingType == Kind::Wall ? PlaceNextWall(entry) : DataBaseManager::SendUpdate();
    QHEventManger::BuildBuilding(entry.id);
}

void ItemOptionsWindowScript::OnClickRemoveButton() {
    const ItemsCollection::ItemData& entry = *item->fullItemData;
    // A preview is only cancelled, with no reward given back. A standing decoration returns to the
    // inventory as a consumable before it leaves the base, and other standing items can be removed
    // in the level builder alone.
    if (item->isPreview) {
        SceneItems::Live().DeselectSelected();
        SceneItems::Live().DestroyPreviewedItemIfNeeded();
        ReportToStore(entry, false);
    } else if (entry.keyBuildingType == Kind::Decoration) {
        DataBaseManager::AddRewards(Reward::GetDecorationConsumable(entry.id, entry.name)->GetSceneRewardData(), false);
        TakeOffBase(item);
    } else if (SceneManager::instance->isLevelBuilder) {
        TakeOffBase(item);
    }
    // A run of walls is saved when it ends.
    if (entry.keyBuildingType == Kind::Wall) DataBaseManager::SendUpdate();
}
