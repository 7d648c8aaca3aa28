#include "hud/options/ChooseSkinWindowController.h"

#include "battle/training/BarracksWindowScript.h"
#include "core/windows/UIManager.h"
//~ #include "hud/inventory/RewardListWindowScript.h"
#include "scene/SceneItems.h"
#include "scene/items/BaseItemScript.h"

void ChooseSkinWindowController::Awake() {
    if (!instance) instance = this;
    //~ SKINS
}

void ChooseSkinWindowController::Close() {
    if (SceneItems::selectedWalls.size() > 1) {
        for (const auto& wall : SceneItems::selectedWalls) wall->SetSpineData();
        SceneItems::DeselectSelected();
    }
    WindowScript::Close();
}
