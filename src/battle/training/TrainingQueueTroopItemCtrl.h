#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "hud/boost/TimeValue.h"
#include "hud/thumbnails/AssetThumbnail.h"

/// One row of the Hatch's queue (TrainingQueueItem.qml): a kind of figment, how many, and the answers until all of them
/// have hatched. Its remove button gives the whole row back.
class TrainingQueueTroopItemCtrl : public Element {
public:
    /// `minutes` is the time of all the row's units; `minutesPerUnit` that of one more.
    void SetInfo(int troopId, const std::string& troopSkin, int quantity, int minutes, int minutesPerUnit, int index);
    void SetTrainingTime(int minutes);
    void SetCount(int count);
    void SetIndex(int index) { _troopIndex = index; }
    void IncrementCount();
    void OnClickRemoveButton();
    void ToggleActive();

    int id = -1;
    std::string skin;
    int _troopIndex = -1;
    int _trainTimePerUnit = 0;
    int _count = 0;
    int _housingPerUnit = 0;

    Child<Object> ProgressPanel{this, "ProgressPanel"};
    Child<Label> CountText{this, "CountText"};
    Child<TimeValue> TimeText{this, "TimeText"};
    Child<Label> HousingSpaceText{this, "HousingSpaceText"};
    Child<AssetThumbnail> TroopThumb{this, "TroopThumb"};
    Child<Object> InactiveCover{this, "InactiveCover"};
    Child<Button> RemoveButton{this, "RemoveButton"};

protected:
    void OnAttach() override;

private:
    int minutesLeft = 0;
};
