/*
 * Fills a card from an achievement record and drives its selection and its completion. SetData has
 * to come first, because selecting, the info button and the completion routine all dereference the
 * record it stores. Select starts guidance through the manager and Deselect ends it. The
 * completion routine finishes by asking the manager for a fresh load, destroying the card and
 * letting the strip measure itself again.
 */
#include "progression/achievements/AchievementObjController.h"

#include "api/Player.h"
#include "core/QHEventManger.h"
#include "core/windows/UIManager.h"
#include "hud/guidance/GuidanceManager.h"
#include "progression/achievements/AchievementOverlay.h"
#include "state/catalogue/Items.h"
#include "telemetry/AnalyticsController.h"

using Category = Common::RewardCategory;

namespace {

constexpr float InfoSeconds = 8;
constexpr float TickSeconds = 0.5f;

} // namespace

void AchievementObjController::Awake() {
    button->OnClick.Add(this, &AchievementObjController::OnBtnClick);
    info->OnClick.Add(this, &AchievementObjController::ClickInfo);
}

// Also runs on a card already in use: the strip gives its last card another record when a goal
// without a card completes. The reward, the static tick and the highlight are therefore hidden
// before the new record is shown.
void AchievementObjController::SetData(AchievementManager::AchievementPtr ach) {
    achievement = std::move(ach);
    const auto& record = *achievement;
    isMenuItem = button->GetBool("menuItem");
    button->Rename(record.name);
    RArozAddition->SetActive(false);
    StaticCheckMark->SetActive(false);
    HighlightImg->SetActive(false);
    NameText->SetText(record.name);
    about->SetText(record.description);
    CountText->SetText(std::to_string(record.GetCurrentProgress()));
    CountTotalText->SetText("/" + std::to_string(record.countRequired));

    // A named asset wins over the troop or building skin. An assetId that the catalogue lacks
    // leaves the thumbnail's picture as it was.
    if (!record.asset.empty()) {
        assetThumb->SetImage(AchievementManager::GetSpriteByAssetKey(record.asset));
    } else if (record.itemType == Category::Troop) {
        if (const auto* troop = Items::GetTroop(record.assetId)) assetThumb->SetTroopSkin(*troop, "default");
    } else if (record.itemType == Category::Building) {
        if (const auto* building = Items::GetItem(record.assetId)) assetThumb->SetBuildingSkin(*building, "default");
    }
    // HasBeenCompleted also counts goals finished since the last fetch, so a row gets its tick
    // without waiting for the server's list.
    if (isMenuItem && AchievementManager::instance && AchievementManager::instance->HasBeenCompleted(record.id)) {
        CountText->SetText("");
        CountTotalText->SetText("");
        StaticCheckMark->SetActive(true);
    }
    assetThumb->SetOffset({record.assetPositionAddition.x, record.assetPositionAddition.y});
}

void AchievementObjController::UpdateProgress(int count) {
    Log::Info("Updating Prog: {}", count);
    CountText->SetText(std::to_string(count));
}

void AchievementObjController::Complete() {
    StartRoutine(PlayCompletion());
}

// Takes three seconds: one with the full count, such as 5/5, two halves with the tick, and one
// with the reward.
Routine AchievementObjController::PlayCompletion() {
    CountText->SetText(std::to_string(achievement->countRequired));
    co_await WaitSeconds(1);
    CountText->SetText("");
    CountTotalText->SetText("");
    button->SetInteractable(false);
    CheckMark->SetActive(true);
    co_await WaitSeconds(TickSeconds);
    co_await WaitSeconds(TickSeconds);
    CheckMark->SetActive(false);
    RArozAddition->SetActive(true);
    co_await WaitSeconds(1);
    if (AchievementManager::instance) AchievementManager::instance->GetPlayerAchievementProgress();
    // Destroyed before the strip is measured, because RerenderSize counts the children that are
    // still alive.
    GetObject().Destroy();
    if (AchievementOverlay::instance) AchievementOverlay::instance->RerenderSize();
}

void AchievementObjController::Select() {
    // A second selection toggles the card off, except in the tutorial, where it stays selected.
    if (isSelected) {
        if (!Player::IsInTutorial()) Deselect();
        return;
    }
    const bool complete =
        AchievementManager::instance && AchievementManager::instance->isAchievementComplete(achievement->id);
    // The tutorial skips both the completion test and the analytics, so there even a completed
    // goal can be selected.
    if (!Player::IsInTutorial()) {
        if (complete) return;
        AnalyticsController::SelectAchievement(achievement->id, achievement->name, achievement->isTutorial,
                                               int(achievement->action), false, false);
    }
    // The callback captures this card, so WhileAlive ties it to the card's lifetime.
    QHEventManger::ClickSelectAchievement(WhileAlive([this] { Deselect(); }));
    HighlightImg->SetActive(true);
    isSelected = true;
    if (AchievementManager::instance) AchievementManager::instance->SelectAchievement(achievement->id);
}

void AchievementObjController::Deselect() {
    GuidanceManager::EndCurrentGuidance();
    isSelected = false;
    HighlightImg->SetActive(false);
}

void AchievementObjController::OnBtnClick() {
    // Blocks clicks alone: the strip can still call Select directly during the tutorial.
    if (Player::IsInTutorial() || isMenuItem) return;
    Select();
}

void AchievementObjController::ClickInfo() {
    UIManager::ShowAlert(achievement->description, InfoSeconds);
    AnalyticsController::SelectAchievement(achievement->id, achievement->name, achievement->isTutorial,
                                           int(achievement->action), true, true);
}
