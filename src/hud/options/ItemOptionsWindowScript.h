#pragma once

#include "core/windows/WindowScript.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "hud/options/ItemOption.h"
#include "records/Common.h"

class BaseItemScript;

/// The row of buttons for the selected item, which appear one after another. ItemOption.h chooses them, and what they
/// do is in ItemOptionActions.cpp.
class ItemOptionsWindowScript : public WindowScript {
public:
    static inline Ref<ItemOptionsWindowScript> instance;

    /// Chooses and reveals the buttons afresh.
    void ShowOptions();
    /// Puts the guidance's arrow on Train or Add.
    void HighlightOption(Common::ItemOptions itemOption);
    /// Unlike Close(), this keeps the selected pet.
    void HideOptions() { WindowScript::Close(); }
    void Close() override;

    static int CalculateTotalUpgradeCost(const std::vector<Ref<BaseItemScript>>& buildings);

private:
    void Awake() override;
    void LateUpdate() override;
    Routine Reveal(std::vector<ItemOption> options);
    void KeepClearOfItem();
    void Dress(ItemOption option);
    void DressUpgrade();
    void SettleUpgradeLock();
    void ShowPrice(ItemOption option, const std::string& text, int cost, Common::Resource resource);
    bool IsGuidedToUpgrade() const;
    Button& ButtonOf(ItemOption option) const;

    void Click(ItemOption option);
    void OnClickInfoButton();
    void OnClickUpgradeButton();
    void OnClickLockedUpgrade();
    void OnClickPetsWindow();
    void OnClickSelectRow();
    void OnClickRotateWalls();
    void OnClickAddButton();
    void OnClickRemoveButton();
    void UpgradeWalls();

    Ref<BaseItemScript> item;
    /// One reveal allows one add.
    bool canAdd = false;
    RoutineHandle showRoutine;

    Child<Label> selectedItemText{this, "ItemName"};
};
