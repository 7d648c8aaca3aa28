#pragma once

#include "battle/cards/TroopList.h"
#include "core/widgets/ProgressPanelScript.h"
#include "core/windows/WindowScript.h"
#include "hud/WindowRoles.h"
#include "hud/boost/TimeValue.h"

/// The lab (ResearchWindow.qml): a card for each figment with the price of its next level. A card opens the figment's
/// info window, which starts the research; while one runs, every card is disabled and the window shows its progress.
class ResearchWindowScript : public WindowScript, public ResearchView {
public:
    static inline Ref<ResearchWindowScript> instance;

    /// Describes the figment with its next level, from which the research is started.
    void SelectTroop(int troopId);
    /// After the info window has started a research.
    void ConfirmUpgradeTroop() override;
    void RenderUpgradeProgress();
    void UpdateResourcePanel();
    void Init();
    void Back();
    void Close() override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Child<ProgressPanelScript> GoldInfo{this, "GoldInfo"};
    Child<ProgressPanelScript> ElixirInfo{this, "ElixirInfo"};
    Child<TroopList> ResearchButtons{this, "ResearchButtons"};
    Child<Object> ResearchContainer{this, "ResearchContainer"};
    Child<Object> ConfirmUpgradeContainer{this, "ConfirmUpgradeContainer"};
    Child<Object> UpgradeProgress{this, "UpgradeProgress"};
    Child<Label> windowHeader{this, "Header"};
    Child<Label> upgradingText{this, "UpgradingText"};
    Child<TimeValue> upgradingTime{this, "UpgradingTime"};
    Child<AssetThumbnail> InProgressThumb{this, "InProgressThumb"};
};
