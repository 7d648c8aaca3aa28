/*
 * Shows the bar of options beside the selected item and keeps it there. ShowOptions takes the item
 * from the scene, asks OptionsFor for its options, dresses their buttons, places the bar and
 * starts the routine that reveals them one by one. It must run again when the selection changes,
 * since the other methods work on the item it stored. LateUpdate moves the bar along with that
 * item.
 */
#include "hud/options/ItemOptionsWindowScript.h"

#include "core/QHEventManger.h"
#include "core/Session.h"
#include "core/widgets/NotifBadge.h"
#include "core/windows/UIManager.h"
#include "engine/text/EnumNames.h"
#include "engine/text/Numbers.h"
#include "engine/ui/Screen.h"
#include "engine/world/Camera.h"
#include "hud/gates/FeatureGateButton.h"
#include "hud/options/BarPlacement.h"
#include "hud/prices/Currency.h"
#include "scene/SceneItems.h"
#include "scene/SceneManager.h"
#include "scene/camera/CameraManager.h"
#include "scene/items/BaseItemScript.h"
#include "scene/items/ObstacleController.h"
#include "state/SceneState.h"
#include "state/TutorialState.h"

namespace {

constexpr float SecondsBetweenButtons = 0.08f;

void ShowArrow(const Button& button, bool shown) {
    button.GetObject().Require("Arrow").SetActive(shown);
}

// Levels count from 1, so with five configurations a building at level 4 has a next level and one
// at level 5 has none.
bool HasNextLevel(const BaseItemScript& building) {
    return building.level < int(building.fullItemData->levelConfigs.size());
}

// A wall at its top level does not hold up the row. Otherwise the next level may not exceed the
// town hall's: a wall at level 3 needs a town hall of level 4.
bool MayUpgradeInRow(const Ref<BaseItemScript>& wall) {
    return !HasNextLevel(*wall) || wall->level + 1 <= Session::Read<SceneState>().townHallLvl;
}

/// Locks a button whose window opens only at a level of the Vizidu Vuzi, and names it in the tool tip.
void Gate(Button& button, FeatureGates::FEATURE feature, const char* name) {
    // Dressing happens again and again, so an existing gate is reused. Feature and name must be
    // set before the gate settles the button from them.
    const auto gate = button.GetObject().GetOrAdd<FeatureGateButton>();
    gate->feature = feature;
    gate->nameToUse = name;
    gate->SetStandardFeatureButton();
}

} // namespace

void ItemOptionsWindowScript::Awake() {
    if (!SceneManager::instance) return;
    instance = this;
    // Every option's button is wired once, whether it is shown or not, so ShowOptions only has to
    // switch buttons on and off.
    for (const auto& [option, name] : EnumEntries<ItemOption>())
        ButtonOf(option).OnClick.Add(this, [this, option] { Click(option); });
    ButtonOf(ItemOption::Upgrade).OnDisabledClick.Add(this, &ItemOptionsWindowScript::OnClickLockedUpgrade);
    Button& add = ButtonOf(ItemOption::Add);
    // Each move of the preview enables or disables Add, and a click while it is disabled explains
    // why.
    SceneItems::Live().OnPreviewMoved.Add(&add, &Button::SetInteractable);
    CameraManager::instance->OnItemDragStop.Add(this, &ItemOptionsWindowScript::KeepClearOfItem);
    add.OnDisabledClick.Add(this, [] { UIManager::ShowAlert("Drag it to an empty spot first!", 3); });
    ShowOptions();
}

void ItemOptionsWindowScript::Close() {
    if (auto* counters = Session::CurrentPart<SceneState>()) counters->selectedPetId = -1;
    WindowScript::Close();
}

// The enum's name is also the object's name in the layout, so renaming an option means renaming
// its object.
Button& ItemOptionsWindowScript::ButtonOf(ItemOption option) const {
    return *GetObject().Require(EnumName(option)).GetOrAdd<Button>();
}

void ItemOptionsWindowScript::ShowOptions() {
    // The earlier reveal is stopped first, or it would go on showing buttons of the previous
    // selection.
    showRoutine.Stop();
    item = SceneItems::Live().selectedItem;
    if (!item) return HideOptions();
    selectedItemText->SetText(OptionsTitle(*item));
    const std::vector<ItemOption> options = OptionsFor(*item);
    for (const auto& [option, name] : EnumEntries<ItemOption>())
        ButtonOf(option).SetActive(std::ranges::count(options, option) > 0);
    // Runs after the item has been stored, because Dress reads its state from there.
    for (const ItemOption option : options) Dress(option);
    KeepClearOfItem();
    showRoutine = StartRoutine(Reveal(options));
}

void ItemOptionsWindowScript::LateUpdate() {
    // The bar follows its item through a pan or a zoom, and a new one while the camera goes to it, so that the tick
    // never covers what it confirms.
    if (item) KeepClearOfItem();
}

void ItemOptionsWindowScript::KeepClearOfItem() {
    if (!item || !Camera::Main()) return;
    const Camera& camera = *Camera::Main();
    // Screen pixels per canvas unit can differ by device: a canvas 1080 high on a screen 2160 high
    // gives 0.5.
    const float toCanvas = Screen::CanvasSize().y / Screen::Size().y;
    const auto canvasAt = [&](Vector3 world) {
        const Vector2 pixel = camera.WorldToScreen(world);
        // The camera measures y from the bottom and the canvas from the top. On that screen, pixel
        // 1500 becomes (2160 - 1500) * 0.5 = 330.
        return Vector2{pixel.x * toCanvas, (Screen::Size().y - pixel.y) * toCanvas};
    };
    // The corners of the item's ground: front, left and right on screen.
    const Vector3 corner = item->GetPosition(), size = item->GetSize();
    const Vector2 origin = canvasAt(item->GetObject().WorldPosition() + item->ArtOrigin());
    const ItemOnScreen onScreen{.left = canvasAt(corner + Vector3{0, 0, size.z}).x,
                                .right = canvasAt(corner + Vector3{size.x, 0, 0}).x,
                                .foot = canvasAt(corner).y,
                                .tip = origin.y - item->ArtHeight() * camera.PixelsPerUnit() * toCanvas};
    Element& bar = *GetObject().GetOrAdd<Element>();
    const Element& options = *GetObject().Require("Options").GetOrAdd<Element>();
    // The title's height is added to that of the buttons, because PlaceOptionBar expects both in
    // the bar's size.
    const Vector2 place = PlaceOptionBar(
        onScreen, {options.GetNumber("width"), options.GetNumber("height") + selectedItemText->GetNumber("height")},
        Screen::CanvasSize());
    bar.Set("placeX", place.x);
    bar.Set("placeY", place.y);
    bar.Set("standsBy", true);
}

// Takes the options by value, since the routine goes on after ShowOptions has returned.
Routine ItemOptionsWindowScript::Reveal(std::vector<ItemOption> options) {
    // Read before the first wait, as the stored item may be another one, or none, by the time the
    // event is raised.
    const int itemId = item->fullItemData->id;
    for (const ItemOption option : options) {
        ButtonOf(option).Set("shown", true);
        co_await WaitSeconds(SecondsBetweenButtons);
    }
    // Raised after the last button's wait, so five buttons take about 0.4 seconds. A reveal that
    // is stopped early does not raise it.
    QHEventManger::ItemOptionShown(itemId);
}

// Sets what depends on the item's state and the guide: texts, icons, arrows, prices and locks.
// Options without a case keep their look from the layout.
void ItemOptionsWindowScript::Dress(ItemOption option) {
    Button& button = ButtonOf(option);
    switch (option) {
    case ItemOption::Question:
        button.SetText(item->IsResourceBuilding() ? "EARN MORE" : "BUILD");
        button.GetObject().Require("Boosted").SetActive(Session::Read<SceneState>().IsTimeBoostActive());
        return ShowArrow(button, IsGuidedToUpgrade());
    case ItemOption::Hero:
        return button.GetObject().Require("Count").GetOrAdd<NotifBadge>()->SetNotif(
            Session::Read<TutorialState>().heroNotifs > 0, Session::Read<TutorialState>().heroNotifs);
    case ItemOption::Upgrade: return DressUpgrade();
    case ItemOption::Teleport: return Gate(button, FeatureGates::FEATURE::TELEPORTBUTTON, "Teleport");
    case ItemOption::Pets: return Gate(button, FeatureGates::FEATURE::PETMENU, "Pets");
    case ItemOption::Skins: return Gate(button, FeatureGates::FEATURE::SKINMENU, "Skins");
    case ItemOption::Train:
        return ShowArrow(button, Session::Read<GuidanceState>().itemOptionToHighlight == Common::ItemOptions::Train);
    case ItemOption::Add:
        // Arms the button for one placement. Its first state comes from the item's position here,
        // and later ones from the preview's moves.
        canAdd = true;
        button.SetInteractable(item->IsInPlaceablePosition());
        return ShowArrow(button, Session::Read<GuidanceState>().itemOptionToHighlight == Common::ItemOptions::Add);
    case ItemOption::Remove:
        button.SetIcon(item->isPreview ? "close" : "backpack");
        return button.SetText(item->isPreview ? "Cancel" : "Put Away");
    case ItemOption::ClearObstacle:
        // Without a configuration the price is left as it stands.
        if (const auto* clearing = item->ObstacleControl->config)
            ShowPrice(option, std::to_string(clearing->buildCost), clearing->buildCost, clearing->costResource);
        return;
    default: return;
    }
}

// A selected row shows the sum for all its walls, in gold; a single item shows the price and
// resource of its next level.
void ItemOptionsWindowScript::DressUpgrade() {
    if (SceneItems::Live().selectedWalls.size() > 1) {
        const int total = CalculateTotalUpgradeCost(SceneItems::Live().selectedWalls);
        ShowPrice(ItemOption::Upgrade, std::to_string(total), total, Common::Resource::Gold);
    } else {
        const auto& next = item->fullItemData->GetLevel(item->level + 1);
        ShowPrice(ItemOption::Upgrade, FormatN0(next.buildCost), next.buildCost, next.costResource);
    }
    ShowArrow(ButtonOf(ItemOption::Upgrade), IsGuidedToUpgrade());
    SettleUpgradeLock();
}

void ItemOptionsWindowScript::SettleUpgradeLock() {
    const auto lock = ButtonOf(ItemOption::Upgrade).GetObject().GetOrAdd<FeatureGateButton>();
    const auto& row = SceneItems::Live().selectedWalls;
    // The order decides which reason is shown: first the level that the selected item itself
    // needs, then a wall elsewhere in the row, and only when neither applies is the button
    // unlocked.
    if (!item->HighenoughVCToUpgrade())
        lock->SetVCLvl(item->GetNextVCRrequired(), true);
    else if (row.size() > 1 && !std::ranges::all_of(row, MayUpgradeInRow))
        lock->LockFeature("A wall in this row cannot be upgraded yet!");
    else
        lock->UnlockFeature();
}

void ItemOptionsWindowScript::ShowPrice(ItemOption option, const std::string& text, int cost,
                                        Common::Resource resource) {
    const auto price = ButtonOf(option).GetObject().Require("Price").GetOrAdd<Label>();
    price->SetText(text);
    price->Set("icon", CurrencyIcon(resource));
    price->Set("affordable", SceneManager::EnoughResources(cost, resource));
}

// Both must match, so the arrow does not appear on another building while the guide waits for a
// certain one.
bool ItemOptionsWindowScript::IsGuidedToUpgrade() const {
    return Session::Read<GuidanceState>().itemOptionToHighlight == Common::ItemOptions::Upgrade &&
           Session::Read<GuidanceState>().waitForId == item->fullItemData->id;
}

// Handles only Train and Add, for a bar that is already open; the arrow for Upgrade is set when
// its button is dressed.
void ItemOptionsWindowScript::HighlightOption(Common::ItemOptions itemOption) {
    if (itemOption == Common::ItemOptions::Train) ShowArrow(ButtonOf(ItemOption::Train), true);
    if (itemOption == Common::ItemOptions::Add) ShowArrow(ButtonOf(ItemOption::Add), true);
}

// Walls at their top level add nothing: two with next prices of 100 and 200 beside a finished one
// make 300. The button's price and the check in UpgradeWalls both use this sum, so they agree.
int ItemOptionsWindowScript::CalculateTotalUpgradeCost(const std::vector<Ref<BaseItemScript>>& buildings) {
    int total = 0;
    for (const auto& building : buildings)
        if (HasNextLevel(*building)) total += building->fullItemData->GetLevel(building->level + 1).buildCost;
    return total;
}
