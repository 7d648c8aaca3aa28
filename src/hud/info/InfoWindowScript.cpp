/*
 * Fills one window with the texts, picture, stats and facts of a subject, and carries out the
 * upgrade or research it offers. Awake picks the subject in a fixed order and hands it to a Render
 * method. Each of those goes through RenderTexts first, because that clears the old rows and hides
 * the offer; RenderCost brings the offer back for an upgrade. UpgradeConfirm decides from
 * SceneState and baseItem what the button does, and Close resets the flags in both, which would
 * otherwise steer the next opening.
 */
#include "hud/info/InfoWindowScript.h"

#include "core/Session.h"
#include "core/media/SoundManager.h"
#include "core/windows/UIManager.h"
#include "engine/text/EnumNames.h"
#include "engine/text/Numbers.h"
#include "hud/WindowRoles.h"
#include "hud/help/HelpfulErrorWindowScript.h"
#include "hud/info/Research.h"
#include "hud/prices/Currency.h"
#include "scene/SceneItems.h"
#include "scene/SceneManager.h"
#include "scene/items/BaseItemScript.h"
#include "state/QueuesController.h"
#include "state/SceneState.h"
#include "state/catalogue/Items.h"

namespace {

using Common::Resource;
using Building = ItemsCollection::ItemData;
using Level = ItemsCollection::Configuration;
using Troop = TroopCollection::ItemData;

// The upgrade form names only the level to be reached: at level 3 it asks about level 4, while the
// plain form gives the name with level 3.
std::string Heading(const std::string& name, int level, bool upgrade) {
    return upgrade ? fmt::format("Upgrade to level {}?", level + 1) : fmt::format("{} (Level {})", name, level);
}

// An interval of 0 or less gives 0 instead of a division by zero. 30 damage every 1.5 seconds
// gives 20.
float PerSecond(float damagePerAttack, float secondsBetween) {
    return secondsBetween > 0 ? damagePerAttack / secondsBetween : 0;
}

/// An empty `next` adds no gains. A building that is only in the catalogue shows the damage listed there.
void AddBuildingStats(StatsPanel& stats, InfoPanel& facts, const Building& building, const Level& now,
                      const Level& next, bool isOnBase) {
    const Level& best = building.GetHighestLevel();
    stats.AddHitPoints(now.hitPoints, best.hitPoints, next.hitPoints);
    // Walls count as defences but do not attack in this window: they get no target, range or
    // damage rows.
    if (building.buildingType == Common::BuildingType::Defenses &&
        building.keyBuildingType != Common::KeyBuildingType::Wall) {
        const auto& defense = building.defenseConfig;
        facts.AddInfo("Favorite Target", EnumName(defense.troopTypeTargeted));
        facts.AddInfo("Damage Type", EnumName(defense.damageType));
        facts.AddInfo("Attack Range", FormatFloat(defense.range) + " Tiles");
        // All three figures go through the same rule, so that the bar compares like with like.
        const auto damage = [&](const Level& level) {
            return isOnBase ? PerSecond(level.damagePerAttack, defense.attackSpeedSecs) : level.damagePerSecond;
        };
        stats.AddDamagePerSecond(damage(now), damage(best), damage(next));
    } else if (building.keyBuildingType == Common::KeyBuildingType::Mine) {
        stats.AddProductionRate(now.productionRate, building.resource, best.productionRate, next.productionRate);
    }
    // The level shown now decides whether a capacity row appears, so a building that holds nothing
    // gets no empty bars.
    if (now.troopCapacity > 0) stats.AddFigmentCapacity(now.troopCapacity, best.troopCapacity, next.troopCapacity);
    if (now.goldCapacity > 0)
        stats.AddStorageCapacity(now.goldCapacity, Resource::Gold, best.goldCapacity, next.goldCapacity);
    if (now.elixirCapacity > 0)
        stats.AddStorageCapacity(now.elixirCapacity, Resource::Elixir, best.elixirCapacity, next.elixirCapacity);
}

void AddTroopStats(StatsPanel& stats, InfoPanel& facts, const Troop& troop, const TroopCollection::Configuration& now,
                   const TroopCollection::Configuration& next) {
    const auto& best = troop.GetHighestLevel();
    const auto damage = [&](const auto& level) { return PerSecond(level.damagePerAttack, troop.attackSpeedSecs); };
    stats.AddDamagePerSecond(damage(now), damage(best), damage(next));
    stats.AddTrainingCost(now.trainingCost, best.trainingCost, next.trainingCost);
    // These are times, not amounts. StatsPanel turns them into figments per question, so a shorter
    // time fills more of the bar. No next level is passed, so this row shows no gain.
    stats.AddTrainingAmountPerQues(float(troop.GetTrainTime()), float(troop.GetMaxTrainTime()));

    const auto& target = troop.preferredTarget;
    facts.AddInfo("Housing Space", std::to_string(troop.housingSpace));
    facts.AddInfo("Movement Speed", std::to_string(troop.movementSpeed));
    // A target is given either as a broad building type or, when that is None, as one key
    // building.
    facts.AddInfo("Favorite Target", target.buildingType == Common::BuildingType::None
                                         ? EnumName(target.keyBuildingType)
                                         : EnumName(target.buildingType));
    facts.AddInfo("Damage Type", EnumName(troop.damageType));
}

// Every check comes before UpgradeBuildingLevel, so a refusal leaves the building as it was. A
// short stock needs no message here, since HasEnoughResources opens its own dialog. The cost
// looked up is that of level + 1, so it must be read before the level changes.
void UpgradeBuilding(BaseItemScript& building) {
    if (!SceneItems::Live().HasEnoughResources(building.fullItemData->GetLevel(building.level + 1))) return;
    if (!building.CanUpgradeBuildingWithBuilders()) return;
    if (!building.CanUpgradeBuilding()) return SceneManager::ShowCorrectBuilderBusyMessage();
    building.UpgradeBuildingLevel();
    // The hint tells how answers finish an upgrade, so one that is done at once, as a wall's is, keeps it for later.
    if (building.buildPointsRemaining > 0) QueuesController::SetHelpUpgradeBuildingQueue();
    SoundManager::PlaySFX(building.fullItemData->buildingSounds.ConstructionBegin, false, 0.1f);
}

} // namespace

void InfoWindowScript::Awake() {
    // Without a scene manager the window stays unfilled and its button has no handler.
    if (!SceneManager::instance) return;
    instance = this;
    upgradeButton->OnClick.Add(this, &InfoWindowScript::UpgradeConfirm);
    // A figment set in SceneState comes before everything else. Returning here leaves baseItem
    // empty, so Close does not touch a building that happens to be selected.
    if (const Troop* troop = Session::Read<SceneState>().troopInfoScreen)
        return RenderTroop(*troop, Session::Read<SceneState>().upgradingTroop);
    baseItem = SceneItems::Live().selectedItem;
    // The selected pet counts only while the hero window is open; otherwise the null falls through
    // to the selected item. With neither, nothing is rendered.
    if (const Troop* pet =
            UIManager::Find("HeroWindow") ? Items::GetTroop(Session::Read<SceneState>().selectedPetId) : nullptr)
        RenderPet(*pet);
    else if (baseItem)
        RenderItem(*baseItem);
}

// Replaces whatever Awake has rendered. Dropping baseItem keeps the later confirm and Close from
// acting on a building of the base when the window is about one in the catalogue.
void InfoWindowScript::RenderShopInfo(const Building& building) {
    SceneItems::Live().DeselectSelected();
    baseItem = {};
    RenderTexts(building.name, building.description);
    AddBuildingStats(*stats, *facts, building, building.GetLevel(1), {}, false);
    thumbnail->SetBuildingSkin(building);
}

void InfoWindowScript::RenderItem(BaseItemScript& item) {
    // Pets and the avatar are also items of the base, but are described from fullTroopData, so
    // they branch off before fullItemData is read.
    if (item.isPet) return RenderPet(*item.fullTroopData);
    if (item.isAvatar) {
        RenderTexts("Avatar", item.fullTroopData->description);
        thumbnail->SetAvatarCurrentSkin();
        return;
    }
    const Building& building = *item.fullItemData;
    const bool upgrade = item.upgradePrompt;
    // An empty Level has zeros for its figures, which the stats read as having no next level.
    const Level next = upgrade ? building.GetLevel(item.level + 1) : Level{};
    RenderTexts(Heading(building.name, item.level, upgrade), building.description);
    AddBuildingStats(*stats, *facts, building, *item.itemData, next, true);
    const bool isObstacle = item.Is(Common::KeyBuildingType::Obstacle);
    // The bool adds 1 to the level, so an upgrade from 3 shows the picture of level 4. Obstacles
    // keep their own skin; other buildings are shown in the default one, whatever they wear.
    thumbnail->SetBuildingSkin(building, "default", isObstacle ? item.spineSkin : "default", item.level + upgrade);
    // A stock that is short also opens its guided dialog, over this window.
    if (upgrade)
        RenderCost(next.buildPoints, next.buildCost, next.costResource, SceneItems::Live().HasEnoughResources(next));
}

// The next level is counted from the one GetCorrectLevel returns: if that is 2, the heading, the
// gains and the cost are all those of level 3.
void InfoWindowScript::RenderTroop(const Troop& troop, bool upgrade) {
    const auto& now = troop.GetCorrectLevel(1);
    const auto next = upgrade ? troop.GetLevel(now.level + 1) : TroopCollection::Configuration{};
    RenderTexts(Heading(troop.name, now.level, upgrade), troop.description);
    AddTroopStats(*stats, *facts, troop, now, next);
    thumbnail->SetTroopSkin(troop, "default");
    // The same conversion as in Research::Price. The two must stay alike, or the price shown could
    // differ from the one paid.
    const int cost = TruncateToInt(double(next.researchCost));
    if (upgrade)
        RenderCost(next.researchTime, cost, Resource::Elixir, SceneManager::EnoughResources(cost, troop.ResourceCost));
}

// A pet without progress is shown at evolution 1, with its name and no level. Stories count from
// 0, so evolution 2 reads stories[1]; an evolution that has no story falls back to the general
// description.
void InfoWindowScript::RenderPet(const Troop& pet) {
    const PetProgress* progress = SceneManager::GetPetProgressById(pet.id);
    const int evolution = progress ? progress->currentEvolution : 1;
    const bool hasStory = evolution >= 1 && evolution <= std::ssize(pet.stories);
    RenderTexts(progress ? Heading(pet.name, progress->currentLevel, false) : pet.name,
                hasStory ? pet.stories[evolution - 1] : pet.description);
    thumbnail->SetPetSkinById(pet.id, std::to_string(evolution));
}

void InfoWindowScript::RenderTexts(const std::string& heading, const std::string& about) {
    title->SetText(heading);
    description->SetText(about);
    stats->Clear();
    facts->Clear();
    offer->SetActive(false);
}

// A cost that is out of reach only marks the price and leaves the button as it is. UpgradeBuilding
// and Research::Begin check the stock again.
void InfoWindowScript::RenderCost(int minutes, int cost, Resource resource, bool affordable) {
    offer->SetActive(true);
    upgradeTimeValue->SetValueByMinutes(minutes);
    upgradePrice->SetText(std::to_string(cost));
    upgradePrice->Set("icon", CurrencyIcon(resource));
    upgradePrice->Set("affordable", affordable);
}

// The order of the cases matters: a figment goes first, and the level builder upgrades without the
// checks that follow. Only the case of a required level not yet reached returns early, which keeps
// this window open; the others close it even if nothing was started.
void InfoWindowScript::UpgradeConfirm() {
    if (const Troop* troop = Session::Read<SceneState>().troopInfoScreen)
        ResearchTroop(*troop);
    else if (baseItem && SceneManager::instance->isLevelBuilder)
        baseItem->UpgradeBuildingLevel(true);
    else if (baseItem && !baseItem->HighenoughVCToUpgrade())
        return HelpfulErrorWindowScript::ShowNeedViziduVuziLevel(baseItem->GetNextVCRrequired());
    else if (baseItem)
        UpgradeBuilding(*baseItem);
    Close();
}

// The research window is told only when research has really started, and only if it is open.
void InfoWindowScript::ResearchTroop(const Troop& troop) {
    if (Research::Begin(troop) != Research::Start::Started) return;
    if (const auto lab = UIManager::Find("ResearchWindow").As<ResearchView>()) lab->ConfirmUpgradeTroop();
}

// A troopInfoScreen left set would make the next window show that figment instead of the selected
// item. Either subject may be missing by now, so both are tested before they are reset.
void InfoWindowScript::Close() {
    if (baseItem) baseItem->upgradePrompt = false;
    if (auto* counters = Session::CurrentPart<SceneState>()) {
        counters->troopInfoScreen = nullptr;
        counters->upgradingTroop = false;
    }
    WindowScript::Close();
}
