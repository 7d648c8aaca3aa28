/*
 * Fills the Hatch's figment page from catalogue records, the lab's rules and the saved army. The
 * list builds a row per figment and hands each row the shared upgrade panel; a click on a row
 * passes its record to that panel, which redraws itself and can begin the research. Rows and panel
 * hold pointers to the records rather than copies, so those records must outlive them. After a
 * research begins or the stocks change, the same setters run again on the existing elements, so
 * each one has to undo what an earlier call showed.
 */
#include "battle/training/FigmentsUpgrade.h"

#include "engine/runtime/Templates.h"
#include "engine/text/EnumNames.h"
#include "engine/text/Numbers.h"
#include "hud/info/Research.h"
#include "hud/prices/Currency.h"
#include "scene/SceneManager.h"
#include "state/DataBaseManager.h"
#include "state/SceneState.h"
#include "state/catalogue/Items.h"

namespace {

using Troop = TroopCollection::ItemData;
using Level = TroopCollection::Configuration;

constexpr Color Yellow{1, 235 / 255.0f, 4 / 255.0f, 1};
constexpr Color Red{1, 0, 0, 1};

// Damage of one hit divided by the seconds between hits, so 30 damage every 2 seconds gives 15. A
// figment with no attack interval yields 0 instead of a division by zero.
float PerSecond(const Troop& troop, const Level& level) {
    return troop.attackSpeedSecs > 0 ? level.damagePerAttack / troop.attackSpeedSecs : 0;
}

// A specific building type wins; the broader key type is named only when the specific one is None.
std::string FavoriteTarget(const Troop& troop) {
    const auto& target = troop.preferredTarget;
    return target.buildingType == Common::BuildingType::None ? EnumName(target.keyBuildingType)
                                                             : EnumName(target.buildingType);
}

} // namespace

// Clears the bars first, because the same panel is refilled for each figment chosen. Every bar
// with three values takes them in the order current, best, next.
void FigmentStatsUpgradePanel::SetTroopData(const Troop& troop) {
    Stats->Clear();
    const Level& now = troop.GetCorrectLevel(0);
    const Level& best = troop.GetHighestLevel();
    const Level& next = Research::Next(troop);
    Stats->AddDamagePerSecond(PerSecond(troop, now), PerSecond(troop, best), PerSecond(troop, next));
    Stats->AddHitPoints(now.hitPoints, best.hitPoints, next.hitPoints);
    Stats->AddTrainingCost(now.trainingCost, best.trainingCost, next.trainingCost);
    Stats->AddTrainingAmountPerQues(float(troop.GetTrainTime()), float(troop.GetMaxTrainTime()));
}

void FigmentInfoPanel::SetTroopData(const Troop& troop) {
    Info->Clear();
    Info->AddInfo("Favorite Target", FavoriteTarget(troop));
    Info->AddInfo("Damage Type", EnumName(troop.damageType));
    Info->AddInfo("Targets", EnumName(troop.targetType));
    Info->AddInfo("Housing Space", std::to_string(troop.housingSpace));
    Info->AddInfo("Movement Speed", std::to_string(troop.movementSpeed));
}

void FigmentHistoryPanel::OnAttach() {
    closeButton->OnClick.Add(this, &FigmentHistoryPanel::Close);
}

void FigmentHistoryPanel::ShowHistoryForTroop(const Troop& troop) {
    DescriptionText->SetText(troop.description);
    SetActive(true);
}

void ConfirmUpgradeMessageBox::OnAttach() {
    okButton->OnClick.Add(this, [this] { SetActive(false); });
}

// Reads the figment from the lab's slot, not from the panel's selection, so it has to run after
// the research was begun. The level shown is the one being worked towards: a figment at level 3
// reads "(Level 4)". An id the catalogue doesn't know leaves the old contents in place. Making the
// box visible is left to the caller.
void ConfirmUpgradeMessageBox::ShowForQueuedTroop() {
    const LabQueue& slot = DataBaseManager::GetLabQueue();
    const Troop* troop = Items::GetTroop(slot.troopId);
    if (!troop) return;
    UpgradingText->SetText(fmt::format("{} (Level {})", troop->name, Research::CurrentLevel(*troop) + 1));
    UpgradingTime->SetValueByMinutes(slot.buildPointsRemaining);
    TroopThumbnail->SetTroopSkin(*troop, "default");
}

void FigmentsUpgradePanel::OnAttach() {
    UpgradeButton->OnClick.Add(this, &FigmentsUpgradePanel::UpgradeSelectedTroop);
    HistoryButton->OnClick.Add(this, &FigmentsUpgradePanel::ShowSelectedTroopHistory);
    HistoryPanel->SetActive(false);
    ConfirmUpgradeBox->SetActive(false);
}

// Serves both a new choice and a redraw of the present one, since everything shown is worked out
// again from the record. The address is kept, so a temporary must not be passed.
void FigmentsUpgradePanel::SetSelectedTroop(const Troop& troop) {
    selectedTroop = &troop;
    SelectedTroopThumbnail->SetTroopSkin(troop, "default");
    SelectedName->SetText(fmt::format("{} (Level {})", troop.name, Research::CurrentLevel(troop)));
    SelectedTroopStatsPanel->SetTroopData(troop);
    SelectedTroopInfoPanel->SetTroopData(troop);
    const bool atMax = Research::IsAtMax(troop);
    // Whether the lab is busy plays no part here; UpgradeSelectedTroop tests that when the button
    // is clicked.
    UpgradeButton->SetInteractable(Research::LabIsHighEnough(troop) && !atMax);
    // At the highest level the label carries a text instead of a price, so its icon is emptied;
    // below it the icon is set again, as the label may still be bare from the figment shown
    // before.
    NextCost->Set("icon", atMax ? "" : "ridiravurev");
    NextCost->SetText(atMax ? Research::MaxLevelText : FormatN0(Research::Price(troop)));
    const bool affordable = SceneManager::EnoughResources(Research::Price(troop), Common::Resource::Elixir);
    NextCost->Set("color", atMax ? Yellow : affordable ? Color::Rgb(0x33264d) : Red);
}

// Does nothing without a selection or while another research runs. Only when Begin reports Started
// does the box open, by which time the lab's slot can be read for it.
void FigmentsUpgradePanel::UpgradeSelectedTroop() {
    if (!selectedTroop || !Research::IsIdle()) return;
    if (Research::Begin(*selectedTroop) != Research::Start::Started) return;
    ConfirmUpgradeBox->ShowForQueuedTroop();
    ConfirmUpgradeBox->SetActive(true);
    // Draws the same figment again, so that level, price and button reflect the state after the
    // start.
    SetSelectedTroop(*selectedTroop);
}

void FigmentsUpgradePanel::ShowSelectedTroopHistory() {
    if (selectedTroop) HistoryPanel->ShowHistoryForTroop(*selectedTroop);
}

void FigmentUpgradeListItem::OnAttach() {
    Element::OnAttach();
    SelectTroopButton->OnClick.Add(this, &FigmentUpgradeListItem::SelectTroopForUpgrade);
}

// Also called on a row already in use, hence visibility is set in both directions: a row that was
// locked gets its name, level and cost back once the lab is high enough.
void FigmentUpgradeListItem::SetTroop(const Troop& troopData) {
    troop = &troopData;
    Rename("Figment" + troopData.name);
    Thumbnail->SetTroopSkin(troopData, "default");
    NameText->SetText(troopData.name);
    // A figment at its highest level has nothing left for the lab to unlock, so it never counts as
    // locked, whatever the lab's level.
    const bool locked = !Research::LabIsHighEnough(troopData) && !Research::IsAtMax(troopData);
    LockContainer->SetActive(locked);
    LockText->SetText(fmt::format("Lab Lvl {}", Research::Next(troopData).labLevelRequired));
    NameText->SetActive(!locked);
    LevelText->SetActive(!locked);
    housingRow->SetActive(!locked);
    UpgradeCostContainer->SetActive(!locked);
    // The remaining labels are hidden on a locked row and needn't be filled.
    if (locked) return;
    LevelText->SetText(fmt::format("Lv {}", Research::CurrentLevel(troopData)));
    HousingSpaceText->SetText(std::to_string(troopData.housingSpace));
    if (Research::IsAtMax(troopData)) {
        UpgradeCost->Set("icon", "");
        UpgradeCost->SetText(Research::MaxLevelText);
        return UpgradeCost->Set("color", Yellow);
    }
    const int price = Research::Price(troopData);
    UpgradeCost->SetText(FormatN0(price));
    UpgradeCost->Set("icon", CurrencyIcon(troopData.ResourceCost));
    // The default colour has to be set explicitly, or a row would stay red after the stocks have
    // grown, or yellow from an earlier state.
    UpgradeCost->Set("color", SceneManager::EnoughResources(price, troopData.ResourceCost) ? Color{} : Red);
}

// A row may exist without a panel or before its record is set; the click is then ignored.
void FigmentUpgradeListItem::SelectTroopForUpgrade() {
    if (UpgradePanel && troop) UpgradePanel->SetSelectedTroop(*troop);
}

void FigmentsListLoader::ShowTroops() {
    // The exchange empties the member before the first row is destroyed, so rows never holds
    // elements that are being torn down.
    for (const auto& row : std::exchange(rows, {}))
        if (row) row->Destroy();
    for (const Troop* troop : Research::Troops()) {
        const auto row = Templates::Create<FigmentUpgradeListItem>(ListItemTemplate, &GetObject());
        // Rows get the loader's panel as it is now, so upgradePanel must be set before ShowTroops
        // is called.
        row->UpgradePanel = upgradePanel;
        row->SetTroop(*troop);
        rows.push_back(row);
    }
    // A selection made earlier survives the rebuild; the first time, the catalogue's first figment
    // is chosen. An empty catalogue leaves the panel alone.
    if (upgradePanel && !Items::AllTroops().list.empty())
        upgradePanel->SetSelectedTroop(upgradePanel->selectedTroop ? *upgradePanel->selectedTroop
                                                                   : Items::AllTroops().list.front());
}

// Pairs rows and figments by position, relying on Research::Troops giving the same order as when
// the rows were built. The shorter side ends the loop: with 5 rows and 4 figments, rows 0 to 3 are
// redrawn. Rows are neither added nor removed; that takes ShowTroops.
void FigmentsListLoader::Refresh() {
    const auto troops = Research::Troops();
    for (std::size_t index = 0; index < rows.size() && index < troops.size(); ++index)
        if (rows[index]) rows[index]->SetTroop(*troops[index]);
    if (upgradePanel && upgradePanel->selectedTroop) upgradePanel->SetSelectedTroop(*upgradePanel->selectedTroop);
}

void FigmentsInfoPanel::Show() {
    const auto& army = DataBaseManager::GetTroops();
    // Entries whose id the catalogue doesn't know are skipped, so an army made up only of those
    // hides the panel just as an empty one does. The lookup further down relies on this and
    // dereferences without a check.
    const auto first = std::ranges::find_if(army, [](const TroopData& entry) { return Items::GetTroop(entry.itemId); });
    GetObject().SetActive(first != army.end());
    if (first == army.end()) return;
    const Troop& troop = *Items::GetTroop(first->itemId);
    title->SetText(troop.name);
    TroopThumbnail->SetTroopSkin(troop, first->spineSkin.empty() ? "default" : first->spineSkin);
    StatsPanel->SetTroopData(troop);
    InfoPanel->SetTroopData(troop);
}
