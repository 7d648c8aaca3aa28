/*
 * Picks the heading and the list of looks from the window that was asked for and from what is
 * selected, then leaves the choosing to the reward list.
 */
#include "hud/options/ChooseSkinWindowController.h"

#include "core/Session.h"
#include "core/windows/UIManager.h"
#include "scene/SceneItems.h"
#include "scene/items/BaseItemScript.h"
#include "state/BarracksState.h"

void ChooseSkinWindowController::Awake() {
    if (!instance) instance = this;
    using Category = Common::RewardCategory;
    const auto show = [this](const char* heading, Category category, const std::string& id) {
        title->SetText(heading);
        rewardList->ShowSkins(std::to_string(int(category)), id);
    };
    // Building skins need a selected item as well as the right window. Whatever matches neither
    // this case nor the troop case gets the worlds.
    if (const auto building = SceneItems::Live().selectedItem;
        building && UIManager::OpenWindow() == Common::GameWindow::BuildingSkin)
        show("Change Building Skins", Category::Building, std::to_string(building->fullItemData->id));
    else if (UIManager::OpenWindow() == Common::GameWindow::TroopSkin)
        show("Change Figment Skins", Category::Troop, std::to_string(Session::Read<BarracksState>().SelectedTroopID));
    else
        show("Teleport", Category::World, "");
}

void ChooseSkinWindowController::Close() {
    if (SceneItems::Live().selectedWalls.size() > 1) {
        // The walls are redrawn before the deselection, because the loop reads the selection
        // itself.
        for (const auto& wall : SceneItems::Live().selectedWalls) wall->SetSpineData();
        SceneItems::Live().DeselectSelected();
    }
    WindowScript::Close();
}
