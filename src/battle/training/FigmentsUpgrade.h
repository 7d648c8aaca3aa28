#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "hud/boost/TimeValue.h"
#include "hud/info/InfoPanel.h"
#include "hud/info/StatsPanel.h"
#include "hud/thumbnails/AssetThumbnail.h"
#include "records/TroopCollection.h"

/// The Hatch's page of figments (FigmentsView.qml): a list of every figment with the price of its next level, and a
/// panel that shows the chosen one and researches it. The research follows the lab's rules (Research.h).

/// The bars of a figment beside its next level and its best.
class FigmentStatsUpgradePanel : public Component {
public:
    void SetTroopData(const TroopCollection::ItemData& troop);

private:
    Child<StatsPanel> Stats{this, ""};
};

/// The facts of a figment: what it goes for, how it hits, what it reaches, its room and speed.
class FigmentInfoPanel : public Component {
public:
    void SetTroopData(const TroopCollection::ItemData& troop);

private:
    Child<InfoPanel> Info{this, ""};
};

class FigmentHistoryPanel : public Component {
public:
    void ShowHistoryForTroop(const TroopCollection::ItemData& troop);
    void Close() { SetActive(false); }

protected:
    void OnAttach() override;

private:
    Child<Label> DescriptionText{this, "DescriptionText"};
    Child<Button> closeButton{this, "HistoryClose"};
};

/// Says what the lab is working on and how many answers it still needs.
class ConfirmUpgradeMessageBox : public Component {
public:
    void ShowForQueuedTroop();

protected:
    void OnAttach() override;

private:
    Child<AssetThumbnail> TroopThumbnail{this, "TroopThumbnail"};
    Child<Label> UpgradingText{this, "UpgradingText"};
    Child<TimeValue> UpgradingTime{this, "UpgradingTime"};
    Child<Button> okButton{this, "ConfirmOk"};
};

class FigmentsUpgradePanel : public Component {
public:
    void SetSelectedTroop(const TroopCollection::ItemData& troop);
    void UpgradeSelectedTroop();
    void ShowSelectedTroopHistory();

    const TroopCollection::ItemData* selectedTroop = nullptr;

protected:
    void OnAttach() override;

private:
    Child<AssetThumbnail> SelectedTroopThumbnail{this, "SelectedTroopThumbnail"};
    Child<Label> SelectedName{this, "SelectedName"};
    Child<FigmentStatsUpgradePanel> SelectedTroopStatsPanel{this, "SelectedTroopStats"};
    Child<FigmentInfoPanel> SelectedTroopInfoPanel{this, "SelectedTroopInfo"};
    Child<FigmentHistoryPanel> HistoryPanel{this, "HistoryPanel"};
    Child<ConfirmUpgradeMessageBox> ConfirmUpgradeBox{this, "ConfirmUpgradeBox"};
    Child<Label> NextCost{this, "NextCost"};
    Child<Button> UpgradeButton{this, "UpgradeButton"};
    Child<Button> HistoryButton{this, "HistoryButton"};
};

/// One figment of the list (FigmentRow.qml), locked while the lab is too low for its next level.
class FigmentUpgradeListItem : public Element {
public:
    void SetTroop(const TroopCollection::ItemData& troopData);
    void SelectTroopForUpgrade();

    Ref<FigmentsUpgradePanel> UpgradePanel;

protected:
    void OnAttach() override;

private:
    const TroopCollection::ItemData* troop = nullptr;

    Child<Button> SelectTroopButton{this, ""};
    Child<Label> NameText{this, "NameText"};
    Child<Label> LevelText{this, "LevelText"};
    Child<Label> UpgradeCost{this, "UpgradeCost"};
    Child<Label> HousingSpaceText{this, "HousingSpaceText"};
    Child<Object> housingRow{this, "HousingRow"};
    Child<AssetThumbnail> Thumbnail{this, "Thumbnail"};
    Child<Object> UpgradeCostContainer{this, "UpgradeCostContainer"};
    Child<Object> LockContainer{this, "LockContainer"};
    Child<Label> LockText{this, "LockText"};
};

class FigmentsListLoader : public Component {
public:
    std::string ListItemTemplate = "FigmentRow";
    Ref<FigmentsUpgradePanel> upgradePanel;

    void ShowTroops();
    /// Redraws the rows, after a research has begun or the stocks have changed.
    void Refresh();

private:
    std::vector<Ref<FigmentUpgradeListItem>> rows;
};

/// The picture, bars and facts of the first figment of the army; nothing while the army is empty.
class FigmentsInfoPanel : public Component {
public:
    void Show();

protected:
    void Start() override { Show(); }

private:
    Child<Label> title{this, "SummaryName"};
    Child<AssetThumbnail> TroopThumbnail{this, "TroopThumbnail"};
    Child<FigmentStatsUpgradePanel> StatsPanel{this, "StatsPanel"};
    Child<FigmentInfoPanel> InfoPanel{this, "InfoPanel"};
};
