/*
 * Runs the training window: its three tabs, its resource figures and the rows of the training
 * queue. The stored queue in DataBaseManager is the truth and the rows are a view of it. A unit
 * added here goes through TrainingScript and then extends the last row or appends one, while other
 * changes rebuild all the rows. The `adding` flag keeps these two paths apart. The tutorial also
 * steers the window: it refuses the army and figments tabs, and in one step it holds the window
 * open until enough units are queued.
 */
#include "battle/training/BarracksWindowScript.h"

#include "api/Player.h"
#include "core/QHEventManger.h"
#include "core/Session.h"
#include "core/windows/UIManager.h"
#include "engine/runtime/Templates.h"
#include "gamedata/Reward.h"
#include "hud/overlay/GameOverlayWindowScript.h"
#include "scene/SceneManager.h"
#include "scene/controller/TrainingScript.h"
#include "state/BarracksState.h"
#include "state/DataBaseManager.h"
#include "state/QueuesController.h"
#include "state/RewardUses.h"
#include "state/SceneState.h"
#include "state/TutorialState.h"
#include "state/catalogue/Items.h"
#include "telemetry/AnalyticsController.h"
#include "telemetry/AnalyticsDispatcher.h"

namespace {

constexpr auto WindowId = "TroopsTrainingWindow";
constexpr auto TutorialAlert = "Click on Ko!";
/// The tutorial's step in which the child queues figments and must not leave before enough are queued.
constexpr int TrainingStep = 6;
constexpr Color Chosen{1, 1, 1, 1};
constexpr Color Other{0.5f, 0.5f, 0.5f, 1};

void Track(const std::string& key) {
    AnalyticsDispatcher::TrackWindowEvent(WindowId, key);
}

// An id that the catalogue lacks is returned as text, so the tracking key can still be built.
std::string NameOf(int troopId) {
    const auto* troop = Items::GetTroop(troopId);
    return troop ? troop->name : std::to_string(troopId);
}

} // namespace

void BarracksWindowScript::Awake() {
    instance = this;
    // The list is set up before Init, because Init draws its cards.
    trainTroopList->isBarracks = true;
    trainTroopList->heroTemplate.clear();
    figments->upgradePanel = upgradePanel;
    GrowButton->OnClick.Add(this, &BarracksWindowScript::ShowTroopContainer);
    ArmyButton->OnClick.Add(this, &BarracksWindowScript::ShowArmyContainer);
    FigmentsButton->OnClick.Add(this, &BarracksWindowScript::ShowFigmentsContainer);
    ClockButton->OnClick.Add(this, &BarracksWindowScript::ClickQuestion);
    QHEventManger::Listen<&GameEvents::OnQueueChanged>(this, [this] {
        // A change announced while AddToTrainingQueue is at work is passed over here, since that
        // method updates the rows itself; a rebuild at that moment would let the same unit be
        // counted twice.
        if (!adding) RenderTrainingQueue(-1);
    });
    // The minutes shown are worked out when a row is built, so the rows are built again when the
    // game's clock moves.
    QHEventManger::Listen<&GameEvents::OnAdvanceGameClock>(this, [this] { RenderTrainingQueue(-1); });
    RewardUses::Events().OnTroopSkinEquipped.Add(this, &BarracksWindowScript::UseSkin);
    SceneManager::instance->OnResourcesShown.Add(this, [this] {
        UpdateResourcePanel();
        if (FigmentsContainer->IsActive()) figments->Refresh();
    });
    if (SceneManager::instance) Init();
}

void BarracksWindowScript::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void BarracksWindowScript::Init() {
    UpdateResourcePanel();
    ShowTroopContainer();
    UnderConstruction->SetActive(!SceneManager::CanTrainTroops());
    CloseButton->SetActive(!Player::IsInTutorial());
}

void BarracksWindowScript::UpdateResourcePanel() {
    for (const Ref<ProgressPanelScript>& panel : {Ref(GoldInfo), Ref(ElixirInfo)}) panel->hasMaxValue = false;
    GoldInfo->SetValue(float(Session::Read<SceneState>().numberOfGoldInStorage));
    ElixirInfo->SetValue(float(Session::Read<SceneState>().numberOfElixirInStorage));
    TroopInfo->SetText(
        fmt::format("{} / {}", Session::Read<SceneState>().totalTroopCount, Session::Read<SceneState>().troopCapacity));
}

void BarracksWindowScript::ShowTab(Tab tab) {
    TroopContainer->SetActive(tab == Tab::Grow);
    ArmyContainer->SetActive(tab == Tab::Army);
    FigmentsContainer->SetActive(tab == Tab::Figments);
    const std::pair<Ref<Button>, Tab> tabs[] = {
        {GrowButton, Tab::Grow}, {ArmyButton, Tab::Army}, {FigmentsButton, Tab::Figments}};
    for (const auto& [button, shows] : tabs) {
        // A white tint leaves a button's colours as they are, and the grey halves them, so the two
        // unchosen tabs look dimmed.
        button->SetTint(shows == tab ? Chosen : Other);
        button->SetSelected(shows == tab);
    }
    ResourceContainer->SetActive(tab != Tab::Figments);
}

void BarracksWindowScript::ShowTroopContainer() {
    ShowTab(Tab::Grow);
    // The cards are drawn first, because the skins and the highlight below are applied to cards
    // that must already exist.
    trainTroopList->RenderTroops(Items::AllTroops().list, true);
    SetCorrectSkins();
    SetSkinsInASecond();
    RenderTrainingQueue(-1);
    HighlightTrainTroop(Session::Read<GuidanceState>().trainTroopToHighlight);
    QHEventManger::MenuOpened(Common::Menu::TrainTroops);
    QueuesController::SetHelpTrainTroopQueue();
}

void BarracksWindowScript::ShowArmyContainer() {
    if (Player::IsInTutorial()) return UIManager::ShowAlert(TutorialAlert, 3);
    ShowTab(Tab::Army);
    armyTroopList->RenderTroops(DataBaseManager::GetTroops(), true);
    // The notice goes by the cards actually drawn, not by the number of stored troops.
    emptyArmy->SetActive(armyTroopList->Cards().empty());
    armySummary->Show();
}

void BarracksWindowScript::ShowFigmentsContainer() {
    if (Player::IsInTutorial()) return UIManager::ShowAlert(TutorialAlert, 3);
    ShowTab(Tab::Figments);
    figments->ShowTroops();
}

void BarracksWindowScript::Close() {
    // The refusal comes before anything is sent or changed, so a held window stays just as it was.
    // HighlightQueueThenClose waits for this same equality, which lets its own call through.
    if (Session::Read<TutorialState>().CurrentStep == TrainingStep &&
        Session::Read<GuidanceState>().currentTroopCount != Session::Read<GuidanceState>().requiredAmountOfTroops)
        return;
    AnalyticsController::SendTroopQueue();
    SceneState::ShowCorrectIndicators();
    WindowScript::Close();
}

void BarracksWindowScript::AddToTrainingQueue(int troopId, int /*cost*/, const std::string& skin) {
    Track("ClickBtn:Train:" + NameOf(troopId));
    // The flag is raised around Train alone. It has to be down again before the rows are updated,
    // or later queue changes would go undrawn.
    adding = true;
    const bool queued = TrainingScript::Train(troopId, skin);
    adding = false;
    if (queued) RenderTrainingQueue(troopId, skin);
}

void BarracksWindowScript::RemoveFromTrainingQueue(int index) {
    const auto& queue = DataBaseManager::GetTroopQueue();
    if (index < 0 || index >= std::ssize(queue)) return;
    // The name is read before Cancel, which may remove the entry that this index points to.
    Track("ClickBtn:Remove:" + NameOf(queue[size_t(index)].itemId));
    TrainingScript::Cancel(index);
    RenderTrainingQueue(-1);
}

void BarracksWindowScript::ShowQueueCounts() {
    // The figure sets army and queue together against twice the capacity: 30 trained, 10 queued
    // and a capacity of 50 read "40 / 100".
    TrainTroopsInfo->SetText(fmt::format(
        "{} / {}", Session::Read<SceneState>().totalTroopCount + Session::Read<SceneState>().totalTroopQueued,
        2 * Session::Read<SceneState>().troopCapacity));
}

void BarracksWindowScript::RenderTrainingQueue(int troopId, const std::string& skin) {
    const auto& queue = DataBaseManager::GetTroopQueue();
    // An id of 0 or more means that one unit of that troop has just been queued and only its row
    // needs work; -1 asks for a full rebuild from the stored queue.
    if (troopId >= 0) {
        const auto* troop = Items::GetTroop(troopId);
        if (!troop || queue.empty()) return;
        // ShowQueueCounts prints totalTroopQueued, so the queued housing is counted first.
        TrainingScript::CountQueuedHousing();
        ShowQueueCounts();
        ClockButton->SetActive(!Player::IsInTutorial());
        if (Session::Read<TutorialState>().CurrentStep == TrainingStep) StartRoutine(HighlightQueueThenClose());
        // Only the last row can take the new unit, and only if troop and skin both match. Adding
        // A, A, B, A to an empty list gives rows of 2, 1 and 1, which keeps the order of training
        // visible.
        const auto last = queueItems.empty() ? nullptr : queueItems.back();
        if (last && last->id == troopId && last->skin == skin) return last->IncrementCount();
        const int minutes = troop->GetTrainTime();
        return CreateAndAddToQueue(troopId, skin, 1, minutes, minutes, int(queue.size()) - 1);
    }

    ClearTrainingQueueTroopItems();
    auto* counters = Session::CurrentPart<SceneState>();
    // The total is summed afresh in the loop, so it must start at 0 or each redraw would add the
    // whole queue again. Without a scene state the rows are still drawn and nothing is counted.
    if (counters) counters->totalTroopQueued = 0;
    ClockButton->SetActive(false);
    for (int index = 0; index < std::ssize(queue); ++index) {
        const TroopData& entry = queue[size_t(index)];
        const auto* troop = Items::GetTroop(entry.itemId);
        // A troop that the catalogue lacks gets no row, but the index still moves on, so the other
        // rows keep their true places in the stored queue.
        if (!troop) continue;
        ClockButton->SetActive(!Player::IsInTutorial());
        ClockButtonArrow->SetActive(entry.itemId == Session::Read<GuidanceState>().trainTroopToHighlight);
        // This running total must grow before the row is made, because CreateAndAddToQueue
        // compares it with the capacity. Four units of housing 5 add 20.
        if (counters) counters->totalTroopQueued += entry.quantity * troop->housingSpace;
        // The unit in progress needs what is left of it, and each unit after it the whole time.
        const int full = troop->GetTrainTime();
        // For 5 units with 2 complete, 10 minutes each and 4 left on the current one, 3 are
        // waiting and need 4 + 10 * 2 = 24 minutes. With nothing recorded as remaining, the first
        // of them counts in full, which makes 30.
        const int waiting = std::max(0, entry.quantity - entry.numComplete);
        const int minutes =
            waiting == 0 ? 0
                         : (entry.buildPointsRemaining > 0 ? entry.buildPointsRemaining : full) + full * (waiting - 1);
        CreateAndAddToQueue(entry.itemId, entry.spineSkin, entry.quantity, minutes, full, index);
    }
    ShowQueueCounts();
    TrainingQueuePanel->SetPosition(1);
}

void BarracksWindowScript::CreateAndAddToQueue(int id, const std::string& skin, int quantity, int minutes,
                                               int minutesPerUnit, int index) {
    const auto row = Templates::Create<TrainingQueueTroopItemCtrl>("TrainingQueueItem", TrainingTroopsContainer);
    row->Rename(fmt::format("QueueRow{}", index));
    row->RemoveButton->Rename(fmt::format("Remove{}", index));
    // In a rebuild the total covers the rows up to this one, so the cover starts at the row that
    // overflows. With capacity 50, 40 trained and entries of 8 and 5, the first row reaches 48 and
    // stays open, while the second reaches 53 and is covered.
    if (Session::Read<SceneState>().troopCapacity <
        Session::Read<SceneState>().totalTroopCount + Session::Read<SceneState>().totalTroopQueued)
        row->InactiveCover->SetActive(true);
    row->SetInfo(id, skin, quantity, minutes, minutesPerUnit, index);
    queueItems.push_back(row);
}

void BarracksWindowScript::ClearTrainingQueueTroopItems() {
    // The list is emptied before the first row is destroyed, so nothing that runs during Destroy
    // can find a dying row in it.
    for (const auto& row : std::exchange(queueItems, {}))
        if (row) row->Destroy();
}

bool BarracksWindowScript::IsInQueue(int troopId) const {
    return std::ranges::any_of(DataBaseManager::GetTroopQueue(),
                               [troopId](const TroopData& entry) { return entry.itemId == troopId; });
}

void BarracksWindowScript::HighlightTrainTroop(int troopId) {
    // A negative id means there is nothing to highlight, and a troop already in the queue needs no
    // pointer. The cards are keyed by the id as text.
    if (troopId < 0 || IsInQueue(troopId)) return;
    if (const auto found = trainTroopList->CardDict().find(std::to_string(troopId));
        found != trainTroopList->CardDict().end())
        found->second->HighlightTroop(true);
}

void BarracksWindowScript::SetCorrectSkins() {
    for (const auto& troop : Items::AllTroops().list) {
        const std::string skin = DataBaseManager::GetTroopSkin(troop.id);
        // With the default skin or none, the card stays as RenderTroops drew it.
        if (skin == "default" || skin.empty()) continue;
        Log::Info("SkinId: {}", skin);
        trainTroopList->UpdateButtonSkin(troop.id, skin);
    }
}

void BarracksWindowScript::SetSkinsInASecond() {
    // Stopping the earlier wait means that quick returns to this tab leave one pending pass, timed
    // from the latest visit.
    skinsLater.Stop();
    skinsLater = StartRoutine([this]() -> Routine {
        co_await WaitSeconds(1.5f);
        SetCorrectSkins();
    });
}

void BarracksWindowScript::UseSkin(const std::string& skinId) {
    // The event carries only the skin, so the troop is the one selected at the moment the event
    // arrives.
    const int troopId = Session::Read<BarracksState>().SelectedTroopID;
    Log::Info("Setting {} for {}", skinId, troopId);
    trainTroopList->UpdateButtonSkin(troopId, skinId);
}

void BarracksWindowScript::ClickQuestion() {
    GameOverlayWindowScript::OnClickQuestionButton();
}

Routine BarracksWindowScript::HighlightQueueThenClose() {
    // Not within the tap that queued the last figment, whose row is still being added.
    co_await NextFrame();
    co_await WaitUntil([] {
        return Session::Read<GuidanceState>().currentTroopCount ==
               Session::Read<GuidanceState>().requiredAmountOfTroops;
    });
    Close();
}
