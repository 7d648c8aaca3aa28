/*
 * Runs the lab window, which shows either cards to choose from or the progress of the running
 * research. Awake prepares the card list and Start draws it, switching to the progress view if the
 * lab is busy. Choosing a card stores the figment in the scene state and opens the info window;
 * once a research has started there, ConfirmUpgradeTroop brings this window to its progress view.
 */
#include "battle/training/ResearchWindowScript.h"

#include "core/Session.h"
#include "core/windows/UIManager.h"
#include "hud/info/Research.h"
#include "scene/SceneManager.h"
#include "state/DataBaseManager.h"
#include "state/SceneState.h"
#include "state/catalogue/Items.h"
#include "telemetry/AnalyticsDispatcher.h"

namespace {

constexpr auto WindowId = "ResearchWindow";

void Track(const std::string& key) {
    AnalyticsDispatcher::TrackWindowEvent(WindowId, key);
}

} // namespace

void ResearchWindowScript::Awake() {
    instance = this;
    // Set in Awake because Start draws the cards, and the list has to be configured by then.
    ResearchButtons->isLab = true;
    ResearchButtons->heroTemplate.clear();
    ConfirmUpgradeContainer->SetActive(false);
    SceneManager::instance->OnResourcesShown.Add(this, &ResearchWindowScript::UpdateResourcePanel);
    if (SceneManager::instance) UpdateResourcePanel();
}

// The cards are drawn before the lab is checked, since RenderUpgradeProgress disables cards that
// must already exist.
void ResearchWindowScript::Start() {
    ResearchButtons->RenderTroops(Items::AllTroops().list, true);
    if (!Research::IsIdle()) return RenderUpgradeProgress();
    windowHeader->SetText("Choose What to Upgrade");
    UpgradeProgress->SetActive(false);
}

void ResearchWindowScript::OnDestroy() {
    // Clears the pointer only if it still refers to this window, so a newer one that has
    // registered itself stays reachable.
    if (instance == this) instance = nullptr;
}

void ResearchWindowScript::Init() {
    UpdateResourcePanel();
}

void ResearchWindowScript::UpdateResourcePanel() {
    // Switched off before the values are set, as the storage totals are shown here without a
    // maximum.
    for (const Ref<ProgressPanelScript>& panel : {Ref(GoldInfo), Ref(ElixirInfo)}) panel->hasMaxValue = false;
    GoldInfo->SetValue(float(Session::Read<SceneState>().numberOfGoldInStorage));
    ElixirInfo->SetValue(float(Session::Read<SceneState>().numberOfElixirInStorage));
}

// The cards are disabled and the header changed before the figment is looked up, so an unknown id
// still blocks a second choice and merely leaves the details unfilled. The level shown is the
// current one plus one: from level 2 it reads "(Level 3)".
void ResearchWindowScript::RenderUpgradeProgress() {
    ResearchButtons->DisableAll();
    UpgradeProgress->SetActive(true);
    windowHeader->SetText("Upgrade in Progress");
    const LabQueue& slot = DataBaseManager::GetLabQueue();
    const auto* troop = Items::GetTroop(slot.troopId);
    if (!troop) return;
    upgradingText->SetText(fmt::format("{} (Level {})", troop->name, Research::CurrentLevel(*troop) + 1));
    upgradingTime->SetValueByMinutes(slot.buildPointsRemaining);
    InProgressThumb->SetTroopSkin(*troop, "default");
}

void ResearchWindowScript::SelectTroop(int troopId) {
    const auto* troop = Items::GetTroop(troopId);
    if (!troop) return;
    // The figment and the upgrade flag are handed over through the scene state, so they're written
    // before the info window opens.
    if (auto* counters = Session::CurrentPart<SceneState>()) {
        counters->troopInfoScreen = troop;
        counters->upgradingTroop = true;
    }
    Track("ClickBtn:SelectTroop:" + troop->name);
    UIManager::ShowInfoWindow();
}

void ResearchWindowScript::ConfirmUpgradeTroop() {
    Track("ClickBtn:ConfirmUpgrade");
    ConfirmUpgradeContainer->SetActive(false);
    ResearchContainer->SetActive(true);
    RenderUpgradeProgress();
}

// Returns to the cards without touching the lab's slot.
void ResearchWindowScript::Back() {
    Track("ClickBtn:Back");
    ResearchContainer->SetActive(true);
    ConfirmUpgradeContainer->SetActive(false);
}

void ResearchWindowScript::Close() {
    SceneState::ShowCorrectIndicators();
    WindowScript::Close();
}
