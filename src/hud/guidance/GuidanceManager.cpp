/*
 * Runs one guidance at a time. A GuideTo function ends the one before, then points at a building
 * or button and, where windows have to join in, leaves requests in the signed-in game's
 * GuidanceState, HudState or ShopState. Game events reach the listeners, which compare ids or
 * count, and may end the guidance. What was switched on is turned back by undo actions that are
 * added beside it and run by EndCurrentGuidance. The session parts are missing between two games,
 * so a pointer to one is tested before use.
 */
#include "hud/guidance/GuidanceManager.h"

#include "api/Player.h"
#include "core/Constants.h"
#include "core/QHEventManger.h"
#include "core/Session.h"
#include "hud/HudState.h"
#include "hud/options/ItemOptionsWindowScript.h"
#include "hud/overlay/GameOverlayWindowScript.h"
#include "scene/SceneItems.h"
#include "scene/camera/CameraManager.h"
#include "scene/items/BaseItemScript.h"
#include "scene/items/ProductionScript.h"
#include "state/ShopState.h"
#include "state/TutorialState.h"
#include "state/catalogue/Items.h"

namespace {

using Hud = GameOverlayWindowScript;

/// The owner of every listener that one guidance adds, so that none can outlast it.
struct Guidance : Owner {
    // Undo actions, run in the order they were added. The guidance is already destroyed by then,
    // so an action must not hold a pointer to it. Destroying a guidance without EndCurrentGuidance
    // drops them unrun.
    std::vector<std::function<void()>> onEnd;
    /// Not ended by a completed achievement: it counts figments up to a number, or leads the tutorial's challenge.
    bool outlastsAchievements = false;
};

/// The guidance that runs in the signed-in game, which goes with it.
struct RunningGuidance {
    std::unique_ptr<Guidance> current;
};

// Null both without a signed-in game and in a game where nothing is being guided.
Guidance* Current() {
    RunningGuidance* running = Session::CurrentPart<RunningGuidance>();
    return running ? running->current.get() : nullptr;
}

/// Null between two games, when nothing is guided.
GuidanceState* Requests() {
    return Session::CurrentPart<GuidanceState>();
}

const GuidanceState& Asked() {
    return Session::Read<GuidanceState>();
}

/// Null between two games, when there is nothing to guide.
Guidance* Begin() {
    // The old undo actions must run before the new guidance writes its requests, or they would
    // wipe them. Going from building 5 to building 7, `restrictedItem` passes through 5, -1 and 7.
    GuidanceManager::EndCurrentGuidance();
    RunningGuidance* running = Session::CurrentPart<RunningGuidance>();
    if (!running) return nullptr;
    running->current = std::make_unique<Guidance>();
    return running->current.get();
}

/// False when there is nothing to point at.
bool Highlight(Guidance& guidance, const Ref<BaseItemScript>& item) {
    // Stored even when it is null, so that a later UnhighlightItem does not reach for the building
    // of an earlier guidance.
    if (GuidanceState* requests = Requests()) requests->HighlightedItem = item;
    if (!item) return false;
    item->Highlight(true);
    guidance.onEnd.push_back(GuidanceManager::UnhighlightItem);
    return true;
}

// Listens whether or not the mine is found. The resource decides which event is passed on, not
// `mineId`: elixir collected while the tree is highlighted still raises OnRidiravurevCollected.
// Nothing here ends the guidance.
void PointAtMine(Guidance& guidance, int mineId) {
    const auto mine = SceneItems::Live().FindOneItemById(mineId);
    // An hour's yield, so that there is something to collect.
    if (Highlight(guidance, mine)) mine->Production->UpdateProduction(60);
    QHEventManger::Listen<&GameEvents::OnCollectResource>(&guidance, [](Common::Resource resource) {
        if (resource == Common::Resource::Elixir) QHEventManger::Raise<&GameEvents::OnRidiravurevCollected>();
        if (resource == Common::Resource::Gold) QHEventManger::Raise<&GameEvents::OnZodevCollected>();
    });
}

} // namespace

// May be called with no guidance or no game. The two requests are cleared even when no guidance is
// running.
void GuidanceManager::EndCurrentGuidance() {
    Log::Debug("END GUIDANCE");
    if (GuidanceState* requests = Requests()) {
        requests->trainTroopToHighlight = -1;
        requests->itemOptionToHighlight = Common::ItemOptions::None;
    }
    RunningGuidance* running = Session::CurrentPart<RunningGuidance>();
    if (!running || !running->current) return;
    // The list is moved out because the reset destroys the guidance that holds it. Its listeners
    // are gone and `current` is null before the first action runs, so an action that ends the
    // guidance again finds nothing to end.
    const auto actions = std::move(running->current->onEnd);
    running->current.reset();
    for (const auto& action : actions) action();
}

void GuidanceManager::EndCurrentGuidanceForAchievement() {
    if (const Guidance* current = Current(); current && current->outlastsAchievements) return;
    EndCurrentGuidance();
}

// Attaches to the guidance that runs now, so call it after the GuideTo function. Called before,
// the action would run as soon as the new guidance ends the old one.
void GuidanceManager::OnEndCurrentGuidance(std::function<void()> action) {
    if (Guidance* current = Current()) current->onEnd.push_back(std::move(action));
}

void GuidanceManager::GuideToCollectResource() {
    Guidance* guidance = Begin();
    if (!guidance) return;
    // Collecting takes the highlight off but leaves the guidance running.
    QHEventManger::Listen<&GameEvents::OnCollectResource>(guidance, UnhighlightItem);
    PointAtMine(*guidance, Constants::ZodevTreeId);
    if (const auto hall = SceneItems::Live().GetViziduVuzi())
        CameraManager::ZoomOnPositionSmoothed(hall->GetPosition(), 5.5f, 2, false);
    // The delay belongs to the guidance and goes with it. One that ended after a second would
    // leave the camera held, so the same call is also an undo action.
    guidance->After(2, CameraManager::AllowMoving);
    guidance->onEnd.push_back(CameraManager::AllowMoving);
}

void GuidanceManager::GuideToCollectRidiravurev() {
    if (Guidance* guidance = Begin()) PointAtMine(*guidance, Constants::RidiravurevWellId);
}

void GuidanceManager::GuideToTrainTroops(int itemId, int amountToTrain) {
    Log::Debug("Showing Train Troop Guidance");
    Guidance* guidance = Begin();
    if (!guidance) return;
    guidance->outlastsAchievements = true;
    SceneItems::Live().DeselectSelected();
    if (GuidanceState* requests = Requests()) {
        // The amount must be at least 1: the count is raised before it is compared, so 0 would
        // never match.
        requests->currentTroopCount = 0;
        requests->requiredAmountOfTroops = amountToTrain;
        requests->trainTroopToHighlight = itemId;
        requests->itemOptionToHighlight = Common::ItemOptions::Train;
        requests->waitForMenuOpen = Common::Menu::TrainTroops;
    }
    // Without a hatch there is no highlight and no camera move, but the queued figments are still
    // counted.
    if (const auto hatch = SceneItems::Live().FindOneItemByKeyType(Common::KeyBuildingType::Barracks);
        Highlight(*guidance, hatch)) {
        if (GuidanceState* requests = Requests()) requests->waitForId = hatch->fullItemData->id;
        CameraManager::ZoomOnPositionSmoothed(hatch->GetPosition(), 6, 2, true);
    }
    QHEventManger::Listen<&GameEvents::OnItemOptionShown>(guidance, [](int shownId) {
        if (shownId == Asked().waitForId) UnhighlightItem();
    });
    QHEventManger::Listen<&GameEvents::OnQueueTroop>(guidance, [](int troopId) {
        GuidanceState* requests = Requests();
        // The order of the tests matters: another troop's id returns before the count is raised.
        // With 3 required, the first two matching figments make 1 and 2 and return, and the third
        // makes 3 and ends the guidance.
        if (!requests || troopId != requests->trainTroopToHighlight ||
            ++requests->currentTroopCount != requests->requiredAmountOfTroops)
            return;
        // EndCurrentGuidance does not touch these two counts, so they are cleared here.
        requests->currentTroopCount = requests->requiredAmountOfTroops = 0;
        EndCurrentGuidance();
    });
    // Nothing in this function disables base clicks. This undoes a DisableBaseClick that was
    // called while the guidance ran.
    guidance->onEnd.push_back(EnableBaseClick);
}

void GuidanceManager::GuideToBuildBuilding(int itemId) {
    Guidance* guidance = Begin();
    if (!guidance) return;
    SceneItems::Live().DeselectSelected();
    if (HudState* hud = Session::CurrentPart<HudState>()) {
        hud->restrictedItem = itemId;
        hud->showAddArrow = true;
    }
    if (GuidanceState* requests = Requests()) requests->waitForId = itemId;
    Hud::ShowShopButton(true, true);
    if (GuidanceState* requests = Requests()) requests->itemOptionToHighlight = Common::ItemOptions::Add;
    if (ShopState* shop = Session::CurrentPart<ShopState>()) {
        if (const auto* building = Items::GetItem(itemId)) shop->HighlightShopCategory = building->GetShopCategory();
        shop->pointAtBuildings = true;
    }
    // Finishing some other building leaves the guidance running.
    QHEventManger::Listen<&GameEvents::OnBuildBuilding>(guidance, [](int builtId) {
        if (builtId == Asked().waitForId) EndCurrentGuidance();
    });
    // Mirrors the settings made above: whatever is switched on there has to be switched off here.
    guidance->onEnd.push_back([] {
        // Deselects only while something is being previewed, so an ordinary selection survives the
        // end.
        if (SceneItems::Live().previewedItem) SceneItems::Live().DeselectSelected();
        SceneItems::Live().DestroyPreviewedItemIfNeeded();
        if (ShopState* shop = Session::CurrentPart<ShopState>()) {
            shop->HighlightShopCategory = Common::ShopCategory::None;
            shop->pointAtBuildings = false;
        }
        if (HudState* hud = Session::CurrentPart<HudState>()) {
            hud->restrictedItem = -1;
            hud->showAddArrow = false;
        }
        Hud::ShowShopButton(true, false);
    });
}

void GuidanceManager::GuideToUpgradeBuilding(int itemId) {
    Guidance* guidance = Begin();
    if (!guidance) return;
    SceneItems::Live().DeselectSelected();
    if (GuidanceState* requests = Requests()) requests->itemOptionToHighlight = Common::ItemOptions::Upgrade;
    if (const auto building = SceneItems::Live().FindOneItemById(itemId); Highlight(*guidance, building)) {
        if (GuidanceState* requests = Requests()) requests->waitForId = itemId;
        CameraManager::ZoomOnPosition(building->GetPosition(), 7, 40, true);
    }
    // The next advance of the game clock ends it, whether or not the building was upgraded.
    QHEventManger::Listen<&GameEvents::OnAdvanceGameClock>(guidance, EndCurrentGuidance);
}

void GuidanceManager::GuideToAnswerQuestion() {
    Guidance* guidance = Begin();
    if (!guidance) return;
    SceneItems::Live().DeselectSelected();
    if (HudState* hud = Session::CurrentPart<HudState>()) hud->showQuestionArrow = true;
    Hud::ShowQuestionButton(true);
    guidance->onEnd.push_back(Hud::HideQuestionArrow);
}

void GuidanceManager::GuideToAttack() {
    Guidance* guidance = Begin();
    if (!guidance) return;
    // The figments that the answer hatched complete achievements of their own.
    guidance->outlastsAchievements = Player::IsInTutorial();
    SceneItems::Live().DeselectSelected();
    Hud::ShowAttackButton(true, true);
    if (const auto hud = Hud::instance)
        hud->attackButton->OnClick.Add(guidance, [button = Ref<Button>(hud->attackButton), owner = guidance] {
            // Only the first click counts, because the handler removes itself. That comes last,
            // since removal may destroy the handler together with what it captured. The guidance
            // goes on, and in the tutorial `DisableClose` stays set until it ends.
            Hud::HideAttackArrow();
            if (GuidanceState* requests = Requests()) requests->DisableClose = Player::IsInTutorial();
            button->OnClick.Remove(owner);
        });
    guidance->onEnd.push_back([] {
        Hud::HideAttackArrow();
        if (GuidanceState* requests = Requests()) requests->DisableClose = false;
    });
}

// Starts no guidance of its own, so an action passed to OnEndCurrentGuidance afterwards is
// dropped.
void GuidanceManager::GuideToAchievements() {
    EndCurrentGuidance();
    Hud::ShowAchievementButton(true);
}

// `HighlightedItem` is kept, so this can run twice for one item, as when a collection is followed
// by the end of the guidance.
void GuidanceManager::UnhighlightItem() {
    if (const auto item = Asked().HighlightedItem) item->Highlight(false);
}

// Also stops the events that PointAtMine passes on. The highlight and the guidance stay.
void GuidanceManager::StopListeningResourcesCollection() {
    if (const Guidance* current = Current()) QHEventManger::StopListening<&GameEvents::OnCollectResource>(current);
}

void GuidanceManager::ClickBuilding(int itemId) {
    Log::Debug("Click Building");
    if (GuidanceState* requests = Requests(); requests && itemId == requests->waitForId)
        requests->OnBuildingClicked.Raise();
}

void GuidanceManager::MenuOpen(Common::Menu menu) {
    Log::Debug("Open Mennu");
    if (GuidanceState* requests = Requests(); requests && menu == requests->waitForMenuOpen)
        requests->OnMenuOpen.Raise();
}

// The guidance goes on, and the shop stays restricted to its item.
void GuidanceManager::HideShopButton() {
    Hud::ShowShopButton(false);
    if (HudState* hud = Session::CurrentPart<HudState>()) hud->showAddArrow = false;
}

void GuidanceManager::HighlightItemOption() {
    Log::Debug("Highlighting ItemOption");
    // The request is left in place, so the option can be highlighted again when the bar is next
    // shown.
    const Common::ItemOptions option = Asked().itemOptionToHighlight;
    if (option == Common::ItemOptions::None) return;
    Log::Debug("Highlighting Confirmed");
    if (const auto bar = ItemOptionsWindowScript::instance) bar->HighlightOption(option);
}

// Among the guidances here, only the one for training figments enables base clicks again at its
// end.
void GuidanceManager::DisableBaseClick() {
    if (GuidanceState* requests = Requests()) requests->baseClickEnabled = false;
}

void GuidanceManager::EnableBaseClick() {
    if (GuidanceState* requests = Requests()) requests->baseClickEnabled = true;
}

// Clears the request for later bars; a bar that is already open is not told.
void GuidanceManager::UnHighlightItemOption() {
    if (GuidanceState* requests = Requests()) requests->itemOptionToHighlight = Common::ItemOptions::None;
}
