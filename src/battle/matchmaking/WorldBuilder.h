#pragma once

#include "api/World.h"
#include "engine/ui/Ui.h"

/// One level of the campaign on its map: its passage, which opens its stage when it is read, and its badges.
class LevelButton : public Element {
public:
    void SetData(const World::LevelConfig& config, const World::LevelProgress& progress);
    void SetPassageUnlock();
    void SetStageUnlock();
    void SetBadges();
    void UpdateData(int correctInARow, bool unlocked);
    void OnClickStage();
    void OnClickPassage();

    World::LevelConfig levelConfig;
    World::LevelProgress levelProgress;

private:
    void Awake() override;

    Child<Label> nameText{this, "Name"};
    Child<Button> passageButton{this, "PassageButton"};
    Child<Button> stageButton{this, "StageButton"};
    std::array<Child<Object>, 3> badges{{{this, "Badge1"}, {this, "Badge2"}, {this, "Badge3"}}};
};

/// The campaign's map on the challenge window: one button for each level of world 1.
class WorldBuilder : public Element {
public:
    static inline Ref<WorldBuilder> instance;

    void GenerateWorldMap();
    void UpdateLevelButton(int level, int correctInARow, bool unlocked);
    /// Loads the world, unless it is held, and then draws it.
    void Load();

private:
    void Awake() override;
    void OnDestroy() override;
    void PopulateLevelButtons(size_t count);

    Child<Object> levelButtonParent{this, "LevelButtons"};
    Child<Label> badgesEarned{this, "BadgesEarned"};
    std::vector<Ref<LevelButton>> levelButtons;
};
