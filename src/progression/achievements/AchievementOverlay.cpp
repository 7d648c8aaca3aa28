/*
 * Shows the strip's cards and opens or folds it. ShowAchievements rebuilds the cards and the list
 * of references to them, whereas CompleteAchievement takes a card off that list and lets it play
 * out and destroy itself. The list and the container's children can therefore differ, and
 * RerenderSize goes by the children. Automatic opening runs in one routine, stopped before each
 * restart so that an older timer cannot fold the strip early.
 */
#include "progression/achievements/AchievementOverlay.h"

#include "api/Player.h"
#include "core/windows/UIManager.h"
#include "engine/runtime/Templates.h"
#include "progression/achievements/AchievementObjController.h"
#include "scene/SceneItems.h"
#include "scene/items/BaseItemScript.h"
#include "state/TutorialProgress.h"

namespace {

// The heights of the column of cards, by the number of cards on it, and the size of the fold button.
constexpr float CardHeights[] = {0, 106, 222, 338};
constexpr float CarrotSize1 = 88;
constexpr float CarrotSizeDefault = 96;
constexpr float OpenSeconds = 6;
/// Below this level of the Vizidu Vuzi the strip stays open, so that a beginner keeps seeing their goals.
constexpr int LevelThatFolds = 3;

} // namespace

void AchievementOverlay::Awake() {
    instance = this;
    carrot->OnClick.Add(this, &AchievementOverlay::OnClickCarrot);
    AchievementWindowButton->OnClick.Add(this, &AchievementOverlay::ClickMenuIcon);
}

void AchievementOverlay::Start() {
    AchievementContainer->DestroyChildren();
    SetSizeByCount(0);
    if (!MayShowWindowButton()) AchievementWindowButton->SetActive(false);
}

bool AchievementOverlay::MayShowWindowButton() {
    return !Player::IsInTutorial() || TutorialProgress::PartOneFinished();
}

void AchievementOverlay::ShowAchievements(const AchievementManager::AchievementList& achievements, bool selectFirst) {
    AchievementContainer->DestroyChildren();
    // Goes by the number of records, before the cards exist. More than three still get the height
    // for three.
    SetSizeByCount(achievements.size());
    showingAchievements.clear();
    for (const auto& achievement : achievements) {
        const auto card = Templates::Create<AchievementObjController>("AchievementCard", &*AchievementContainer);
        card->SetData(achievement);
        showingAchievements.push_back(card);
    }
    if (selectFirst) {
        Log::Info("Selecting First");
        if (!showingAchievements.empty()) {
            Log::Info("Selecting First!");
            showingAchievements.front()->Select();
        }
    }
    flashing.Stop();
    flashing = StartRoutine(FlashAchievements());
}

void AchievementOverlay::CompleteAchievement(int id) {
    Log::Info("TRYING TO PLAY ACH ANIMATION: {} -- count: {}", id, showingAchievements.size());
    // Finished cards destroy themselves and leave empty references behind. These must go before
    // the search below dereferences the cards.
    std::erase_if(showingAchievements, [](const auto& card) { return !card; });
    if (showingAchievements.empty()) return;
    flashing.Stop();
    flashing = StartRoutine(FlashAchievements());
    const auto found = std::ranges::find_if(
        showingAchievements, [id](const auto& card) { return card->achievement && card->achievement->id == id; });
    if (found != showingAchievements.end()) {
        const auto card = *found;
        // Off the list before it plays, so that another completion cannot take over this card in
        // the middle of its animation.
        showingAchievements.erase(found);
        return card->Complete();
    }
    // One that is not on the strip takes the last card's place, and plays there.
    if (const auto achievement =
            AchievementManager::instance ? AchievementManager::instance->GetAchievmentById(id) : nullptr) {
        // The second call finds the id on the last card and plays it, so the recursion ends there.
        // With cards 4 and 7 and a completed 9, card 7 becomes 9 and then completes.
        showingAchievements.back()->SetData(achievement);
        CompleteAchievement(id);
    }
}

void AchievementOverlay::UpdateProgressAchievement(int id) {
    for (const auto& card : showingAchievements) {
        if (!card || card->achievement->id != id) continue;
        Log::Info("Confirm update: {}", id);
        // Reads the progress from the record again, so callers pass just the id.
        return card->UpdateProgress(card->achievement->GetCurrentProgress());
    }
}

void AchievementOverlay::SelectAchievement(int id) {
    for (const auto& card : showingAchievements)
        if (card && card->achievement->id == id) return card->Select();
}

void AchievementOverlay::RerenderSize() {
    std::size_t left = 0;
    // A completing card is off showingAchievements but still takes up room until it is destroyed,
    // hence the count of living children.
    for (const auto& child : AchievementContainer->Children()) left += child->IsAlive();
    SetSizeByCount(left);
}

void AchievementOverlay::SetSizeByCount(std::size_t count) {
    // Clamped to the table's last index: five cards use entry 3, which is 338.
    const float height = CardHeights[std::min<std::size_t>(count, 3)];
    Set("containerHeight", height);
    // No cards hide the fold button with size 0, one card gives 88, and two or more give 96.
    Set("carrotSize", count == 0 ? 0 : count == 1 ? CarrotSize1 : CarrotSizeDefault);
}

Routine AchievementOverlay::FlashAchievements() {
    if (isOpen) co_return;
    OnClickCarrot();
    co_await WaitSeconds(OpenSeconds);
    const auto hall = SceneItems::Live().GetViziduVuzi();
    // Without a hall the level counts as 1, which keeps the strip open.
    const int level = hall ? hall->GetLevel() : 1;
    // Tested after the wait, because the player may have folded the strip meanwhile. OnClickCarrot
    // toggles, so without the isOpen test it would open the strip again.
    if (!Player::IsInTutorial() && isOpen &&
        !(AchievementManager::instance && AchievementManager::instance->checkInProgress) && level >= LevelThatFolds)
        OnClickCarrot();
}

void AchievementOverlay::OnClickCarrot() {
    isOpen = !isOpen;
    Set("open", isOpen);
    // The window button follows the strip, but stays untouched while the first part of the
    // tutorial runs.
    if (MayShowWindowButton()) AchievementWindowButton->SetActive(isOpen);
}

void AchievementOverlay::SetAchievementButtonActive(bool active) {
    AchievementWindowButton->SetActive(active);
}

void AchievementOverlay::ShowArrow(bool show) {
    arrow->SetActive(show);
}

void AchievementOverlay::ClickMenuIcon() {
    UIManager::ShowAchievementWindow();
}
