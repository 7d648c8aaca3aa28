/*
 * Draws one row of the training queue and passes a click on its remove button to the Hatch's
 * window. The row keeps its own count and remaining time, which lets it grow by one unit without a
 * full redraw.
 */
#include "battle/training/TrainingQueueTroopItemCtrl.h"

#include "battle/training/BarracksWindowScript.h"
#include "core/Session.h"
#include "state/TutorialState.h"
#include "state/catalogue/Items.h"

void TrainingQueueTroopItemCtrl::OnAttach() {
    Element::OnAttach();
    RemoveButton->OnClick.Add(this, &TrainingQueueTroopItemCtrl::OnClickRemoveButton);
}

void TrainingQueueTroopItemCtrl::SetInfo(int troopId, const std::string& troopSkin, int quantity, int minutes,
                                         int minutesPerUnit, int index) {
    // A row can't stand for zero units; such a call leaves everything as it was.
    if (quantity <= 0) return;
    id = troopId;
    skin = troopSkin;
    // The figment the tutorial currently points at can't be taken back out of the queue.
    RemoveButton->SetActive(troopId != Session::Read<GuidanceState>().trainTroopToHighlight);
    const auto* troop = Items::GetTroop(troopId);
    if (troop) TroopThumb->SetTroopSkin(*troop, troopSkin, quantity);
    _trainTimePerUnit = minutesPerUnit;
    // Has to precede SetCount, which multiplies by it. An unknown figment takes no room.
    _housingPerUnit = troop ? troop->housingSpace : 0;
    SetTrainingTime(minutes);
    SetCount(quantity);
    SetIndex(index);
    ProgressPanel->SetActive(true);
}

void TrainingQueueTroopItemCtrl::SetTrainingTime(int minutes) {
    minutesLeft = minutes;
    TimeText->SetValueByMinutes(minutes);
}

// With 2 housing per unit, a count of 3 shows "3x" and "+6".
void TrainingQueueTroopItemCtrl::SetCount(int count) {
    _count = count;
    CountText->SetText(fmt::format("{}x", count));
    HousingSpaceText->SetText(fmt::format("+{}", count * _housingPerUnit));
    TroopThumb->SetQuantityIfExists(count);
}

// Adds one unit's time to what is left: 3 units with 15 minutes left and 5 per unit become 4 units
// with 20.
void TrainingQueueTroopItemCtrl::IncrementCount() {
    SetCount(_count + 1);
    SetTrainingTime(minutesLeft + _trainTimePerUnit);
}

// The index is read at the click, so it must still match the entry's position in the queue.
void TrainingQueueTroopItemCtrl::OnClickRemoveButton() {
    if (BarracksWindowScript::instance) BarracksWindowScript::instance->RemoveFromTrainingQueue(_troopIndex);
}

void TrainingQueueTroopItemCtrl::ToggleActive() {
    InactiveCover->SetActive(!InactiveCover->IsActive());
}
