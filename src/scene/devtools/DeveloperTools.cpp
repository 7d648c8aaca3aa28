/*
 * Wires the developers' panel to the game: it sets the building level, upgrades the selected
 * building, and loads or saves a base by level number. Text fields are read through ParseInt, and
 * what is not a number changes nothing. Loading and saving go through World, with the follow-up in
 * a callback.
 */
#include "scene/devtools/DeveloperTools.h"

#include "api/World.h"
#include "core/windows/UIManager.h"
#include "engine/text/Numbers.h"
#include "scene/SceneItems.h"
#include "scene/SceneManager.h"
#include "scene/items/BaseItemScript.h"
#include "state/DataBaseManager.h"

void BuildingLevelController::Awake() {
    // The level is taken on submit and on leaving the field, so a typed number is not lost without
    // Enter. Doing both only sets the same value twice.
    levelAdminTool->OnSubmit.Add(this, [this](const std::string&) { OnEndEditLevel(); });
    levelAdminTool->OnFocusChanged.Add(this, [this](bool focused) {
        if (!focused) OnEndEditLevel();
    });
}

void BuildingLevelController::OnEndEditLevel() {
    if (const auto level = ParseInt(levelAdminTool->Text())) SceneManager::adminLevel = *level;
}

void BuildingLevelController::SetSelectedBuildingLvl() {
    const auto& selected = SceneItems::selectedItem;
    if (!selected) return Log::Info("No Building Selected");
    selected->UpgradeBuildingLevel(true);
}

void LoadLevelController::Awake() {
    GetObject().Require("LoadLevel").GetOrAdd<Button>()->OnClick.Add(this, &LoadLevelController::OnClickLoadLevel);
    GetObject().Require("SaveLevel").GetOrAdd<Button>()->OnClick.Add(this, &LoadLevelController::OnClickSaveLevel);
}

void LoadLevelController::OnClickLoadLevel() {
    const auto level = ParseInt(levelInput->Text());
    if (!level) return;
    // The scene data is fetched inside the callback, because only then does it hold the loaded
    // level.
    World::LoadLevel(*level, [] { SceneManager::LoadFromSceneData(DataBaseManager::GetSceneData()); });
}

void LoadLevelController::OnClickSaveLevel() {
    const auto level = ParseInt(levelInput->Text());
    if (!level) return;
    World::SaveLevelBuildings(*level, [] {
        Log::Info("Level Saved");
        UIManager::ShowAlert("Level Saved", 3);
    });
}

void DeveloperTools::Awake() {
    GetObject().GetOrAdd<Element>()->Listen("upgradeKey", [this] { buildingTools->SetSelectedBuildingLvl(); });
    // The panel starts closed, and each click on the toggle flips it.
    panel->SetActive(false);
    toggle->OnClick.Add(this, [this] { panel->SetActive(!panel->IsActive()); });
}
