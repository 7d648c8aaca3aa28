/*
 * Opens a dialog in one of two forms. The static functions put together an Advice or name a help
 * topic, open the window and hand it to SetData or SetStepData. The advice button goes through
 * OnClickAction, which leads to a guidance or another window. The button, the timer, the Done
 * button and a missing topic all end in Close, which also brings back the item's option bar that
 * Start has hidden.
 */
#include "hud/help/HelpfulErrorWindowScript.h"

#include "core/Session.h"
#include "core/dialogs/AlertController.h"
#include "core/windows/UIManager.h"
#include "engine/text/Strings.h"
#include "hud/guidance/GuidanceManager.h"
#include "hud/help/StepPopupController.h"
#include "hud/overlay/GameOverlayWindowScript.h"
#include "hud/thumbnails/AssetThumbnail.h"
#include "scene/SceneItems.h"
#include "scene/items/BaseItemScript.h"
#include "state/DataBaseManager.h"
#include "state/SceneState.h"
#include "state/catalogue/Items.h"

namespace {

using Action = Common::HelpActions;
using Advice = HelpfulErrorWindowScript::Advice;

// Can give null, so test the result before filling it.
Ref<HelpfulErrorWindowScript> OpenDialog() {
    return UIManager::Open<HelpfulErrorWindowScript>("HelpfulAlertWindow");
}

// The two callers differ only in their directions. The item id just draws the Tale Weaver, as the
// question action does not use it.
Advice BuildersBusy(const char* directions) {
    return {.title = "All Taleweavers are busy!",
            .message = "You need to answer questions to help your Tale Weavers finish on their building!",
            .directions = directions,
            .buttonText = "Question",
            .action = Action::OpenQuestionWindow,
            .itemId = Constants::TaleWeaverId};
}

// Prefers another storage while the base may still have one, and otherwise asks for an upgrade. A
// storage that the catalogue lacks also counts as an upgrade. The message and the action share
// `mayBuild`, so that the button does what the text says.
Advice MoreStorage(Common::Resource resource) {
    const std::string name = SceneState::GetResourceString(resource);
    const int storageId = SceneState::GetStorageId(resource);
    const auto* storage = Items::GetItem(storageId);
    const bool mayBuild = storage && SceneItems::Live().IsAllowedToBuildMore(*storage, false);
    return {.title = fmt::format("NEED {} STORAGE!", ToUpper(name)),
            .message = fmt::format("{}{} to hold more {}!", mayBuild ? "Build another " : "Upgrade your ",
                                   SceneState::GetStorageName(resource), name),
            .directions = "Then answer more questions!",
            .buttonText = "Go",
            .action = mayBuild ? Action::BuildBuilding : Action::UpgradeBuilding,
            .itemId = storageId,
            .seconds = 8};
}

// The mine is only drawn: the button leads to the questions.
Advice MoreOf(Common::Resource resource) {
    const std::string name = SceneState::GetResourceString(resource);
    return {.title = fmt::format("NEED {}!", ToUpper(name)),
            .message = "Answer questions to earn more " + name,
            .directions = "Answer questions now!",
            .buttonText = "Go",
            .action = Action::OpenQuestionWindow,
            .itemId = SceneState::GetMineId(resource),
            .seconds = 8};
}

// Serves the button, and also the large picture when an advice has no building to draw.
std::string IconOf(Action action) {
    switch (action) {
    case Action::OpenQuestionWindow: return "book";
    case Action::EarnVevada: return "aurora";
    case Action::HourGlass: return "hourglass";
    case Action::UpgradeBuilding: return "upgrade";
    case Action::BuildBuilding: return "shop";
    case Action::OpenTrainTroops: return "egg";
    default: return "check";
    }
}

} // namespace

void HelpfulErrorWindowScript::ShowNeedTroopsAlert() {
    ShowAdvice({.title = "NO FIGMENTS!",
                .message = "You need figments to start a challenge!",
                .directions = "Train Figments in your Hatch",
                .buttonText = "Train Figments",
                .action = Action::OpenTrainTroops,
                .itemId = Constants::HatchId});
}

void HelpfulErrorWindowScript::ShowBuilderNeedeCanBuy() {
    ShowAdvice(BuildersBusy("Or buy another in the shop!"));
}

void HelpfulErrorWindowScript::ShowBuilderNeedeCantBuy() {
    ShowAdvice(BuildersBusy("Correct answers move time!"));
}

void HelpfulErrorWindowScript::ShowNeedUpgradeViziduVuzi(const std::optional<std::string>& directions) {
    ShowAdvice({.title = "UPGRADE VIZIDU VUZI!",
                .message = "Upgrade your Vizidu Vuzi to do that!",
                .directions = directions.value_or("Select your Vizidu Vuzi to Upgrade it!"),
                .buttonText = "Go",
                .action = Action::UpgradeBuilding,
                .itemId = Constants::ViziduVuziId});
}

void HelpfulErrorWindowScript::ShowNeedViziduVuziLevel(int level) {
    ShowNeedUpgradeViziduVuzi(fmt::format("Upgrade your Vizidu Vuzi to level {} to upgrade that!", level));
}

void HelpfulErrorWindowScript::ShowNeedUpgradeHatch(int level) {
    ShowAdvice({.title = "UPGRADE YOUR HATCH!",
                .message = fmt::format("Upgrade your Hatch to level {} to do that!", level),
                .directions = "Select your Hatch to Upgrade it!",
                .buttonText = "Go",
                .action = Action::UpgradeBuilding,
                .itemId = Constants::HatchId});
}

void HelpfulErrorWindowScript::ShowNotEnoughResource(Common::Resource resource, int cost) {
    // Answers cannot help when the price is above what the storages hold. With a cap of 1000, a
    // cost of 1500 asks for storage, while 800 or exactly 1000 asks for more of the resource.
    ShowAdvice(cost > Session::Read<SceneState>().GetResourceCap(resource) ? MoreStorage(resource) : MoreOf(resource));
}

// Names no item, so the book icon is drawn in place of a building.
void HelpfulErrorWindowScript::ShowNeedNoAttacksAlert() {
    ShowAdvice({.title = "NO CHALLENGES!",
                .message = fmt::format("You need to answer {} more questions correctly to earn a challenge!",
                                       DataBaseManager::GetQuestionsNeededForAttack()),
                .directions = "Answer Questions!",
                .buttonText = "Question",
                .action = Action::OpenQuestionWindow});
}

void HelpfulErrorWindowScript::ShowNotEnoughVevada() {
    ShowAdvice({.title = "NOT ENOUGH VEVADA!",
                .message = "You need more Vevada!",
                .directions = "Trade rewards for Vevada or find it in reward boxes!",
                .buttonText = "Rewards",
                .action = Action::EarnVevada,
                .seconds = 7});
}

void HelpfulErrorWindowScript::ShowAdvice(const Advice& advice) {
    if (const auto dialog = OpenDialog()) dialog->SetData(advice);
}

void HelpfulErrorWindowScript::ShowHelp(Common::StepSets set) {
    if (const auto dialog = OpenDialog()) dialog->SetStepData(set);
}

// Any resource other than elixir gets the Zodev topic.
void HelpfulErrorWindowScript::ShowResourceHelp(Common::Resource resource) {
    ShowHelp(resource == Common::Resource::Elixir ? Common::StepSets::CollectRidi : Common::StepSets::CollectZodev);
}

void HelpfulErrorWindowScript::ShowHelpForSelectedBuilding() {
    if (!SceneItems::Live().selectedItem) return;
    const Common::StepSets set = SceneItems::Live().selectedItem->fullItemData->helpSet;
    // Looked up before a dialog is opened, so that a building without a topic goes straight to its
    // info window.
    if (!FindStepSet(set)) return UIManager::ShowInfoWindow();
    if (const auto dialog = OpenDialog()) {
        // Close reads this flag, so it has to be set before the dialog can be closed.
        dialog->shouldReopenItemOptions = true;
        dialog->SetStepData(set);
    }
}

void HelpfulErrorWindowScript::Awake() {
    // An alert that is still open gives way to this dialog.
    if (const auto alert = AlertController::instance) alert->MyClose();
    instance = this;
}

void HelpfulErrorWindowScript::Start() {
    // Close has to undo this where the bar is still needed.
    UIManager::HideItemOptions();
}

// Meant to run once for each dialog: a second call would add another click handler and another
// timer.
void HelpfulErrorWindowScript::SetData(const Advice& advice) {
    normalContainer->SetActive(true);
    title->SetText(advice.title);
    mainMessage->SetText(advice.message);
    directions->SetText(advice.directions);
    actionButton->SetText(advice.buttonText);
    actionButton->SetIcon(IconOf(advice.action));
    // Captures a copy, because the caller's advice is gone by the time of the click. An advice
    // without an item passes -1.
    actionButton->OnClick.Add(this, [this, advice] { OnClickAction(advice.action, advice.itemId.value_or(-1)); });

    // An id that the catalogue does not know is treated like no id: the building is hidden and the
    // action's icon is drawn.
    const auto* entry = advice.itemId ? Items::GetItem(*advice.itemId) : nullptr;
    building->SetActive(entry != nullptr);
    icon->SetIcon(entry ? "" : IconOf(advice.action));
    if (entry) building->GetOrAdd<AssetThumbnail>()->SetBuildingSkin(*entry);
    After(advice.seconds, [this] { Close(); });
}

// Sets no timer, which is why this form stays open. An unknown topic closes the dialog before
// anything is filled in.
void HelpfulErrorWindowScript::SetStepData(Common::StepSets set) {
    const StepSet* steps = FindStepSet(set);
    if (!steps) return Close();
    frame->Set("explaining", true);
    title->SetText(steps->title);
    stepContainer->SetActive(true);
    stepContainer->GetOrAdd<StepPopupController>()->InitPopup(*steps);
    stepContainer->Require("Done").GetOrAdd<Button>()->OnClick.Add(this, &HelpfulErrorWindowScript::Close);
}

void HelpfulErrorWindowScript::OnClickAction(Action action, int itemId) {
    switch (action) {
    case Action::OpenTrainTroops: UIManager::ShowTrainTroopsWindow(true); break;
    case Action::UpgradeBuilding:
        UIManager::CloseAllMenus();
        GuidanceManager::GuideToUpgradeBuilding(itemId);
        break;
    case Action::BuildBuilding:
        // The menus go first, because a closing shop takes the arrow off its button.
        UIManager::CloseAllMenus();
        GuidanceManager::GuideToBuildBuilding(itemId);
        break;
    case Action::OpenQuestionWindow:
        // Their prices would be out of date after the reading.
        for (const char* name : {"ShopWindow", "InfoWindow"})
            if (const auto window = UIManager::Find(name)) window->Close();
        GameOverlayWindowScript::OnClickQuestionButton();
        break;
    case Action::EarnVevada:
        UIManager::CloseAllMenus();
        // Opened after the other menus are closed, or it would be closed along with them.
        UIManager::ShowRewardsMenuWindow();
        break;
    default: break;
    }
    // Runs after every action. If CloseAllMenus has already closed this dialog, the test at the
    // top of Close makes this call do nothing.
    Close();
}

void HelpfulErrorWindowScript::Close() {
    // Several paths can close the same dialog, and the bar must be brought back only once.
    if (!IsAlive()) return;
    // Without its bar, an item that is being placed could be neither built nor put back.
    if (const auto item = SceneItems::Live().selectedItem; item && (shouldReopenItemOptions || item->isPreview)) {
        UIManager::HideItemOptions();
        UIManager::ShowItemOptions();
    }
    // Comes last, after the selection and the flag have been read.
    WindowScript::Close();
}
