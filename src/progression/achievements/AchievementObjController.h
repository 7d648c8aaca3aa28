#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "hud/thumbnails/AssetThumbnail.h"
#include "progression/achievements/AchievementManager.h"

/// One achievement card (AchievementCard.qml): on the strip it can be selected, which starts the guidance towards its
/// goal, and it plays its completion; in the window it is a row that shows only a tick once complete.
class AchievementObjController : public Component {
public:
    AchievementManager::AchievementPtr achievement;
    bool isMenuItem = false;
    bool isSelected = false;

    void SetData(AchievementManager::AchievementPtr ach);
    void UpdateProgress(int count);
    /// Plays the tick, shows the VUviro, and then asks for a fresh load and goes.
    void Complete();
    void Select();
    void Deselect();
    void OnBtnClick();
    void ClickInfo();

    Child<Button> button{this, ""};

private:
    void Awake() override;
    Routine PlayCompletion();

    Child<Label> NameText{this, "Name"};
    Child<Label> about{this, "About"};
    Child<Label> CountText{this, "Count"};
    Child<Label> CountTotalText{this, "CountTotal"};
    Child<Object> RArozAddition{this, "RArozAddition"};
    Child<Object> CheckMark{this, "CheckMark"};
    Child<Object> StaticCheckMark{this, "StaticCheckMark"};
    Child<Object> HighlightImg{this, "HighlightImg"};
    Child<AssetThumbnail> assetThumb{this, "Thumb"};
    Child<Button> info{this, "Info"};
};
