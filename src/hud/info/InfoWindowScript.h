#pragma once

#include "core/Session.h"
#include "core/windows/WindowScript.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "hud/boost/TimeValue.h"
#include "hud/info/InfoPanel.h"
#include "hud/info/StatsPanel.h"
#include "hud/thumbnails/AssetThumbnail.h"
#include "records/ItemsCollection.h"
#include "records/TroopCollection.h"

class BaseItemScript;

/// Describes one building or figment, and in its upgrade form offers the next level. It takes its subject when it
/// opens: Session::Read<SceneState>().troopInfoScreen, the pet of an open hero window, or else the selected item.
class InfoWindowScript : public WindowScript {
public:
    static inline Ref<InfoWindowScript> instance;

    /// Describes a building of the catalogue instead, at its first level.
    void RenderShopInfo(const ItemsCollection::ItemData& building);
    void Close() override;

private:
    void Awake() override;
    void RenderItem(BaseItemScript& item);
    void RenderTroop(const TroopCollection::ItemData& troop, bool upgrade);
    void RenderPet(const TroopCollection::ItemData& pet);
    void RenderTexts(const std::string& heading, const std::string& about);
    void RenderCost(int minutes, int cost, Common::Resource resource, bool affordable);
    void UpgradeConfirm();
    void ResearchTroop(const TroopCollection::ItemData& troop);

    Ref<BaseItemScript> baseItem;

    Child<Label> title{this, "Title"};
    Child<Label> description{this, "Description"};
    Child<AssetThumbnail> thumbnail{this, "Thumbnail"};
    Child<StatsPanel> stats{this, "Stats"};
    Child<InfoPanel> facts{this, "Facts"};
    Child<Object> offer{this, "Offer"};
    Child<TimeValue> upgradeTimeValue{this, "UpgradeTime"};
    Child<Label> upgradePrice{this, "UpgradePrice"};
    Child<Button> upgradeButton{this, "ConfirmUpgrade"};
};
