/*
 * Wires the developers' panel to the scene: each part's Awake hooks its fields and buttons to
 * handlers, which pass the work on to SceneManager, World or another tool. The admin level and the
 * builder mode are kept in SceneManager, so the rest of the scene reads them there. DeveloperTools
 * begins with the panel and the finder hidden, and its `tester` reference decides whether the test
 * button starts or stops a test. Text that holds no number is ignored by the level fields and
 * replaced by a default in the tester's fields.
 */
#include "battle/devtools/DeveloperTools.h"

#include "api/Attack.h"
#include "api/World.h"
#include "battle/devtools/DefenseTester.h"
#include "battle/devtools/PathfindingDebugger.h"
#include "core/windows/UIManager.h"
#include "engine/text/Numbers.h"
#include "engine/text/Strings.h"
#include "scene/SceneItems.h"
#include "scene/SceneManager.h"
#include "scene/items/BaseItemScript.h"
#include "state/DataBaseManager.h"

namespace {

/// What the defence tester puts down when a field holds no number: a Grumbol and a Ko, both at level 1.
constexpr int DefaultDefence = 1712;
constexpr int DefaultTarget = 1;

} // namespace

void BuildingLevelController::Awake() {
    // Both submitting and leaving the field take the level, so a number typed before a click
    // elsewhere still counts; when both fire, the same number is stored twice.
    levelAdminTool->OnSubmit.Add(this, [this](const std::string&) { OnEndEditLevel(); });
    levelAdminTool->OnFocusChanged.Add(this, [this](bool focused) {
        if (!focused) OnEndEditLevel();
    });
}

void BuildingLevelController::OnEndEditLevel() {
    // Text without a number leaves the former level in force.
    if (const auto level = ParseInt(levelAdminTool->Text())) SceneManager::instance->adminLevel = *level;
}

void BuildingLevelController::SetSelectedBuildingLvl() {
    const auto& selected = SceneItems::Live().selectedItem;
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
    // The loaded level arrives as the enemy scene in Attack's data. Its buildings have to go into
    // the own base's data first, because the scene is then rebuilt from that data.
    World::LoadLevel(*level, [] {
        DataBaseManager::SetBuildings(Attack::Read().enemySceneData->buildings);
        SceneManager::LoadFromSceneData(DataBaseManager::GetSceneData());
    });
}

void LoadLevelController::OnClickSaveLevel() {
    const auto level = ParseInt(levelInput->Text());
    const auto base = DataBaseManager::GetSceneData();
    // The number is tested before the base, so an empty field ends quietly even when no base is
    // loaded.
    if (!level) return;
    if (!base) return Log::Error("Error Saving Level: no base is loaded");
    World::SaveLevelBuildings(*level, base->buildings, [] {
        Log::Info("Level Saved");
        UIManager::ShowAlert("Level Saved", 3);
    });
}

void LevelBuilder::Awake() {
    // The switch takes over the mode that the scene is already in, without raising a change.
    mode->SetOnWithoutNotify(SceneManager::instance->isLevelBuilder);
    mode->OnValueChanged.Add(this, [](bool on) { SceneManager::instance->isLevelBuilder = on; });
}

void LevelBuilder::OnDestroy() {
    // The mode goes with the panel, so that no later sign-in builds for free.
    if (SceneManager::instance) SceneManager::instance->isLevelBuilder = false;
}

void FindUserScript::Awake() {
    GetObject().Require("FindUserAttack").GetOrAdd<Button>()->OnClick.Add(this, &FindUserScript::FindUser);
    GetObject().Require("FindUserClose").GetOrAdd<Button>()->OnClick.Add(this, &FindUserScript::Close);
    mainInputField->OnSubmit.Add(this, [this](const std::string&) { FindUser(); });
}

void FindUserScript::FindUser() {
    // Trimming comes before the test, so a name of nothing but blanks counts as empty.
    const std::string name = Trim(mainInputField->Text());
    // An empty name would ask for a random opponent, which is matchmaking's job.
    if (name.empty()) return UIManager::ShowAlert("Type the name of the player to attack.", 3);
    SceneManager::EnterAttackMode(name, false);
}

void FindUserScript::Close() {
    GetObject().SetActive(false);
}

void DeveloperTools::Awake() {
    GetObject().GetOrAdd<Element>()->Listen("upgradeKey", [this] { buildingTools->SetSelectedBuildingLvl(); });
    panel->SetActive(false);
    finder->GetObject().SetActive(false);
    toggle->OnClick.Add(this, [this] { panel->SetActive(!panel->IsActive()); });
    openFinder->OnClick.Add(this, [this] { finder->GetObject().SetActive(true); });
    testButton->OnClick.Add(this, &DeveloperTools::StartOrStopTest);
    paths = GetObject().Add<Pathfinding::PathfindingDebugger>();
    showPaths->OnValueChanged.Add(this, [this](bool on) { paths->SetShowing(on); });
}

void DeveloperTools::StartOrStopTest() {
    if (tester) {
        // Destroying the stage takes the tester with it. The reference is cleared at once, so that
        // Update stops asking for a status and the next press starts a new test.
        tester->GetObject().Destroy();
        tester = {};
        testStatus->SetText("");
        testButton->Set("text", "Test a defence");
        return;
    }
    // The tester gets a child object of its own, so that stopping the test can destroy it and
    // leave the panel alone.
    const Ref<Object> stage = Object::Create("DefenseTester", &GetObject());
    tester = stage->Add<DefenseTester>();
    // The default steps in only when there is no number at all: an empty field gives 1712, while
    // "0" stays 0.
    tester->defenseToSpawn = {.itemId = ParseInt(defenceId->Text()).value_or(DefaultDefence), .level = 1};
    tester->target = {.itemId = ParseInt(targetId->Text()).value_or(DefaultTarget), .level = 1};
    testButton->Set("text", "Stop the test");
    // Out of the way of the fight; the button beside it opens it again.
    panel->SetActive(false);
}

void DeveloperTools::Update() {
    if (tester) testStatus->SetText(tester->Status());
}
