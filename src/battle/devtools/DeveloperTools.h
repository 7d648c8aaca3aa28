#pragma once

#include "core/windows/WindowScript.h"

class DefenseTester;
namespace Pathfinding {
class PathfindingDebugger;
}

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

/// The part of the panel where a level is built. Its switch runs the scene as the level builder: no build limits,
/// nothing to pay, every building in the shop, Remove on every item, and the avatar stays put. It does nothing by
/// itself, when it starts or at any frame.
class LevelBuilder : public Element {
private:
    void Awake() override;
    void OnDestroy() override;

    Child<Toggle> mode{this, "LevelBuilderMode"};
};

/// Starts an attack on a player named in its field. The server allows it only to a developer's account, and only on
/// a player whom matchmaking could offer; it says so otherwise.
class FindUserScript : public Element {
public:
    void FindUser();
    /// Hides the finder.
    void Close();

private:
    void Awake() override;

    Child<InputField> mainInputField{this, "FindUserName"};
};

/// The developers' panel on the base. It exists only in debug mode.
class DeveloperTools : public WindowScript {
public:
    Ref<DefenseTester> Tester() const { return tester; }
    Ref<Pathfinding::PathfindingDebugger> Paths() const { return paths; }

private:
    void Awake() override;
    void Update() override;
    void StartOrStopTest();

    Child<Button> toggle{this, "DevToolsToggle"};
    Child<Element> panel{this, "DevToolsPanel"};
    Child<BuildingLevelController> buildingTools{this, "BuildingTools"};
    Child<LoadLevelController> levelTools{this, "LevelTools"};
    Child<LevelBuilder> levelBuilder{this, "LevelBuilder"};
    Child<FindUserScript> finder{this, "FindUser"};
    Child<Button> openFinder{this, "OpenFindUser"};
    Child<Button> testButton{this, "TestDefence"};
    Child<Label> testStatus{this, "TestStatus"};
    Child<InputField> defenceId{this, "DefenceId"};
    Child<InputField> targetId{this, "TargetId"};
    Child<Toggle> showPaths{this, "ShowPaths"};
    Ref<DefenseTester> tester;
    Ref<Pathfinding::PathfindingDebugger> paths;
};
