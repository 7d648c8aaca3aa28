/*
 * Draws the map of world 1 and keeps its buttons current. Load fetches the world, GenerateWorldMap
 * makes sure there are enough buttons and hands each level's config and progress to its button,
 * and later progress events reach a single button through UpdateLevelButton. A button's index in
 * the vector is its level number less one, and nothing else ties the two together. A level's stage
 * depends on its own unlocked flag, while its passage depends on the win of the level before it.
 */
#include "battle/matchmaking/WorldBuilder.h"

#include "api/Player.h"
#include "battle/matchmaking/MatchmakingWindowScript.h"
#include "core/windows/UIManager.h"
#include "engine/runtime/Templates.h"
#include "questions/QuestionSession.h"
#include "scene/SceneManager.h"

void LevelButton::Awake() {
    passageButton->OnClick.Add(this, &LevelButton::OnClickPassage);
    stageButton->OnClick.Add(this, &LevelButton::OnClickStage);
}

void LevelButton::SetData(const World::LevelConfig& config, const World::LevelProgress& progress) {
    levelConfig = config;
    levelProgress = progress;
    // Config and progress are stored before this point because the three setters below read the
    // stored copies, not the arguments.
    nameText->SetText(fmt::format("{} - {}", config.level, config.name));
    SetPassageUnlock();
    SetStageUnlock();
    SetBadges();
}

void LevelButton::SetPassageUnlock() {
    // A level's passage opens once the level before it has been won.
    auto* world = World::CurrentWorld();
    // Level 1 has no predecessor, so nothing is looked up for it. For level 4 the win of level 3
    // is read from the current world, not from that level's button; a missing world or progress
    // entry counts as not won.
    auto* previous = world && levelConfig.level > 1 ? world->GetLevelProgress(levelConfig.level - 1) : nullptr;
    // The tutorial test is joined by "and" to the rest, so during the tutorial even level 1 and an
    // admin find the passage shut.
    const bool open =
        !Player::IsInTutorial() && (levelConfig.level == 1 || (previous && previous->won) || Player::IsInternalAdmin());
    passageButton->SetInteractable(open);
    passageButton->Set("locked", !open);
    Set("read", levelProgress.unlocked || Player::IsInternalAdmin());
}

void LevelButton::SetStageUnlock() {
    const bool open = levelProgress.unlocked || Player::IsInternalAdmin();
    stageButton->SetInteractable(open);
    stageButton->Set("locked", !open);
}

void LevelButton::SetBadges() {
    // With badgesEarned at 2, badges 0 and 1 are shown and badge 2 is hidden, as 2 > 2 fails.
    for (int badge = 0; badge < int(badges.size()); ++badge)
        badges[badge]->SetActive(levelProgress.badgesEarned > badge);
    Set("won", levelProgress.won);
}

// Takes over the streak and the unlock alone; the win and the badges stay as the last SetData left
// them.
void LevelButton::UpdateData(int correctInARow, bool unlocked) {
    levelProgress.correctInARow = correctInARow;
    levelProgress.unlocked = unlocked;
    SetStageUnlock();
    Set("read", unlocked || Player::IsInternalAdmin());
}

void LevelButton::OnClickPassage() {
    Log::Info("Loading Single Player Question...");
    QuestionSession::ShowSinglePlayerQuestionWindow(levelConfig.passageId);
}

void LevelButton::OnClickStage() {
    SceneManager::StartLevel(levelConfig.level);
}

void WorldBuilder::Awake() {
    instance = this;
    World::OnLevelProgress.Add(this, [this](const World::LevelProgress& progress) {
        UpdateLevelButton(progress.levelId, progress.correctInARow, progress.unlocked);
    });
}

void WorldBuilder::OnDestroy() {
    // A newer map may already have taken the pointer, so it is cleared only while it still names
    // this one.
    if (instance == this) instance = {};
}

void WorldBuilder::Load() {
    const auto window = MatchmakingWindowScript::instance;
    if (window) window->ToggleLoadingOverlay(true);
    World::GetWorld(1, WhileAlive([this](int status, const std::string&) {
                        // Looked up again rather than captured, since the window can have gone by
                        // the time the reply arrives.
                        const auto window = MatchmakingWindowScript::instance;
                        // Only a world in hand can be drawn: a failed connection answers 0.
                        if (!World::CurrentWorld()) {
                            Log::Error("Failed to get world 1 with status code: {}", status);
                            if (window) {
                                window->ShowMultiPage();
                                UIManager::ShowAlert("Failed to get world data. Please try again later.", 10);
                            }
                        } else if (window) {
                            GenerateWorldMap();
                        }
                        if (window) window->ToggleLoadingOverlay(false);
                    }));
}

void WorldBuilder::PopulateLevelButtons(size_t count) {
    // Buttons are added and not removed, so a redraw with the same number of levels creates none.
    // The name counts from 1: the first button is "Level1".
    while (levelButtons.size() < count) {
        const auto button = Templates::Create<LevelButton>("LevelButton", levelButtonParent);
        button->Rename(fmt::format("Level{}", levelButtons.size() + 1));
        levelButtons.push_back(button);
    }
}

void WorldBuilder::GenerateWorldMap() {
    // The caller must have checked that a world is held, as Load does; it is dereferenced here
    // without a test.
    auto& world = *World::CurrentWorld();
    badgesEarned->SetText(fmt::format("{}/{} {}", world.worldProgress.GetBadgesEarned(), 3 * world.levels.size(),
                                      MatchmakingWindowScript::BadgesText));
    PopulateLevelButtons(world.levels.size());
    for (const auto& level : world.levels) {
        // A level whose number has no button on the map is left out.
        if (level.level < 1 || level.level > int(levelButtons.size())) continue;
        const auto* progress = world.GetLevelProgress(level.level);
        levelButtons[level.level - 1]->SetData(level, progress ? *progress : World::LevelProgress{});
    }
}

void WorldBuilder::UpdateLevelButton(int level, int correctInARow, bool unlocked) {
    if (level < 1 || level > int(levelButtons.size())) return;
    levelButtons[level - 1]->UpdateData(correctInARow, unlocked);
    // Index `level` is the next level's button: after level 3, index 3 belongs to level 4. That
    // button reads the win from the world again, so the world must hold the new progress before
    // this runs. The last level has no next one, hence the strict bound.
    if (unlocked && level < int(levelButtons.size())) levelButtons[level]->SetPassageUnlock();
}
