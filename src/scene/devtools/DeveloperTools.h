#pragma once

#include "core/windows/WindowScript.h"

/// Sets the level that the tools build at, and upgrades the selected building at once, for free, on the key "l".
class BuildingLevelController : public Element {
public:
    void OnEndEditLevel();
    void SetSelectedBuildingLvl();

private:
    void Awake() override;

    Child<InputField> levelAdminTool{this, "AdminLevel"};
};

/// Loads a campaign level into the own base, or stores the own base's buildings as one; the server takes the latter
/// only from a developer's account.
class LoadLevelController : public Element {
public:
    void OnClickLoadLevel();
    void OnClickSaveLevel();

private:
    void Awake() override;

    Child<InputField> levelInput{this, "LevelInput"};
};

/// The developers' panel on the base. It exists only in debug mode.
class DeveloperTools : public WindowScript {
private:
    void Awake() override;

    Child<Button> toggle{this, "DevToolsToggle"};
    Child<Element> panel{this, "DevToolsPanel"};
    Child<BuildingLevelController> buildingTools{this, "BuildingTools"};
    Child<LoadLevelController> levelTools{this, "LevelTools"};
};
