/*
 * Decides which buttons the option bar offers for an item, and the title under them. OptionsFor
 * starts from a preview's options or a standing item's, adds what the level builder needs, and
 * drops those whose window does not exist. The options are gathered in a set, so one that is added
 * twice appears once, and the order is that of the enum, whatever the order of insertion.
 */
#include "hud/options/ItemOption.h"

#include "api/Player.h"
#include "core/Session.h"
#include "core/windows/UIManager.h"
#include "hud/HudState.h"
#include "hud/overlay/GameOverlayWindowScript.h"
#include "scene/SceneItems.h"
#include "scene/SceneManager.h"
#include "scene/items/BaseItemScript.h"
#include "state/SceneState.h"
#include "state/TutorialProgress.h"
#include "state/TutorialState.h"

namespace {

using enum ItemOption;
using Kind = Common::KeyBuildingType;
using Options = std::set<ItemOption>;

/// From this level of the Vizidu Vuzi on, the player needs no Help button.
constexpr int ExpertLevel = 3;

// While the guide points at this very item, the preview can only be added, not cancelled.
Options PreviewOptions(const BaseItemScript& preview) {
    const bool isGuided =
        Session::Read<HudState>().showAddArrow && Session::Read<GuidanceState>().waitForId == preview.fullItemData->id;
    return isGuided ? Options{Add} : Options{Add, Remove};
}

// Avatar and pet are settled before the kind is looked at. The kinds that do work, such as Lab and
// Hub, offer it only when no build points remain.
Options OptionsOfKind(BaseItemScript& item) {
    const bool built = item.buildPointsRemaining <= 0;
    if (item.isAvatar) return {AvatarItems, Info};
    if (item.isPet) return {Pets};
    switch (item.GetKeyBuildingType()) {
    case Kind::Barracks:
    case Kind::Camp: return built && Session::Read<SceneState>().hasBarracks ? Options{Train} : Options{};
    case Kind::Wall:
        // A row needs at least two walls. With one wall selected it offers SelectRow, and once the
        // row is selected, Rotate takes its place.
        if (SceneItems::Live().GetWallRow(&item).size() < 2) return {};
        return {SceneItems::Live().selectedWalls.size() > 1 ? Rotate : SelectRow};
    case Kind::TownHall: return Player::IsInTutorial() ? Options{} : Options{Teleport, Pets};
    case Kind::Mine:
    case Kind::Storage: return {Question};
    case Kind::Lab: return built ? Options{Research} : Options{};
    case Kind::Hub: return built ? Options{AvatarItems, Pets} : Options{};
    case Kind::Decoration: return {Remove};
    case Kind::RewardBox: return {Open};
    case Kind::ClanBuilding: return {Clan};
    // One that is being cleared has been paid for.
    case Kind::Obstacle: return built ? Options{ClearObstacle} : Options{};
    case Kind::HeroHub: return {Hero};
    default: return {};
    }
}

bool WearsSkins(const BaseItemScript& item) {
    constexpr std::array Plain{Kind::Decoration, Kind::RewardBox, Kind::ClanBuilding, Kind::Obstacle, Kind::HeroHub};
    return !item.isTroop && std::ranges::count(Plain, item.GetKeyBuildingType()) == 0;
}

// Adds the general options to those of the kind. An unfinished Lab at level 2, outside the
// tutorial and with a help set, gets nothing from its kind but then Skins, Help, Question and
// Info, plus Upgrade if the item allows it. At level 3 Help would be gone.
Options StandingOptions(BaseItemScript& item) {
    Options options = OptionsOfKind(item);
    if (WearsSkins(item) && !Player::IsInTutorial()) options.insert(Skins);
    if (item.fullItemData->helpSet != Common::StepSets::NONE && Session::Read<SceneState>().townHallLvl < ExpertLevel)
        options.insert(Help);
    if (item.CanUpgradeBuildingWithBuilders(true)) options.insert(Upgrade);
    if (item.buildPointsRemaining > 0) options.insert(Question);
    if (!TutorialProgress::Current()) options.insert(Info);
    return options;
}

// Options that are not in the table need no window of their own here and are kept.
bool LeadsNowhere(ItemOption option) {
    static const std::map<ItemOption, std::string_view> windows{
        {AvatarItems, "AvatarItemsWindow"}, {Clan, "ClanWindow"},         {Hero, "HeroWindow"},
        {Pets, "PetsWindowPrefab"},         {Research, "ResearchWindow"}, {Train, "TrainTroopsWindow"},
    };
    const auto found = windows.find(option);
    return found != windows.end() && !UIManager::HasWindow(found->second);
}

} // namespace

std::vector<ItemOption> OptionsFor(BaseItemScript& item) {
    Options options = item.isPreview ? PreviewOptions(item) : StandingOptions(item);
    if (SceneManager::instance->isLevelBuilder) options.insert(Remove);
    // Comes after every insertion, so that it filters them all.
    std::erase_if(options, LeadsNowhere);
    return {options.begin(), options.end()};
}

std::string OptionsTitle(const BaseItemScript& item) {
    if (item.isAvatar) return "Avatar";
    if (item.isPet) return item.fullTroopData->name;
    const ItemsCollection::ItemData& entry = *item.fullItemData;
    // Decorations and obstacles show the bare name, while another building at level 3 reads "Name
    // (Level 3)".
    const bool hasLevel =
        entry.buildingType != Common::BuildingType::Decorations && entry.buildingType != Common::BuildingType::Obstacle;
    return hasLevel ? fmt::format("{} (Level {})", entry.name, item.level) : entry.name;
}
