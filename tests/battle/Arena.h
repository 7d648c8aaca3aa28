/*
 * Builds a made-up world for battle tests: a catalogue of buildings and troops with round numbers,
 * and short helpers that place and run them. World fills the catalogue through Item, Defence and
 * Figment, and SetupFor joins it with the buildings from At and the army from Card or HeroCard
 * into a battle::Setup. A Battle made from that setup takes what Place returns through Deploy, and
 * RunFor or RunCollecting steps it. The setup points into the World, so the World has to outlive
 * its use.
 */
#pragma once

#include "battle/Fixtures.h"

/// A small world of our own for tables of cases: a few buildings and figments with round numbers, so that each case
/// can say what it expects.
namespace arena {

using Common::BuildingType;
using Common::DamageType;
using Common::KeyBuildingType;
using Common::TroopLocationType;
using Common::TroopType;

// Plain enums, so that the names pass as the int ids that Item, Figment, At and Card take.
// Building and troop ids overlap (Mine and Archer are both 2), so the compiler does not notice one
// used for the other.
enum Building { Hall = 1, Mine, Tank, Tower, Wall, Trap, Hut, AirTower, Decor };
enum Troop { Brawler = 1, Archer, Grabber, Bruiser, Popper, Moth, Splasher, Digger = 10 };
// The one troop id that hero cards share; the hero id tells them apart. Hero ids 1 to 4 are also
// the numbers of Brawler to Bruiser, so the two kinds of id must not be mixed.
inline constexpr int HeroTroop = 100;

inline ItemsCollection::ItemData Item(int id, KeyBuildingType key, BuildingType type, int size, float hitPoints) {
    ItemsCollection::ItemData item{.id = id, .keyBuildingType = key, .buildingType = type, .gridSize = size};
    item.levelConfigs = {{.hitPoints = hitPoints}};
    return item;
}

// The item must come from Item or already have a level, because the damage is written into its
// first one. With one attack a second, damage per attack is also damage per second.
inline ItemsCollection::ItemData Defence(ItemsCollection::ItemData item, float range, float damage,
                                         TroopLocationType targets, DamageType type = DamageType::SingleTarget) {
    item.defenseConfig = {.range = range,
                          .attackSpeedSecs = 1,
                          .damageType = type,
                          .troopTypeTargeted = targets,
                          .ProjectilePrefab = "bolt"};
    item.levelConfigs.front().damagePerAttack = damage;
    return item;
}

inline TroopCollection::ItemData Figment(int id, TroopType type, float damage, float hitPoints, float range = 1) {
    TroopCollection::ItemData troop{.id = id,
                                    .movementSpeed = 8,
                                    .attackSpeedSecs = 1,
                                    .attackRange = range,
                                    .troopType = type,
                                    .damageType = DamageType::SingleTarget,
                                    .gridSize = 1};
    troop.levelConfigs = {{.damagePerAttack = damage, .hitPoints = hitPoints}};
    return troop;
}

struct World {
    ItemsCollection items;
    TroopCollection troops;

    World() {
        auto mine = Item(Mine, KeyBuildingType::Mine, BuildingType::Resources, 3, 300);
        mine.resource = Common::Resource::Gold;
        auto tank = Item(Tank, KeyBuildingType::Storage, BuildingType::Resources, 3, 300);
        tank.resource = Common::Resource::Elixir;
        auto hall = Item(Hall, KeyBuildingType::TownHall, BuildingType::None, 4, 1000);
        hall.resource = Common::Resource::GoldAndElixir;
        auto trap = Defence(Item(Trap, KeyBuildingType::Trap, BuildingType::Defenses, 1, 0), 1.5f, 30,
                            TroopLocationType::Ground, DamageType::Splash);
        // Defence has given the trap one attack a second and a bolt. Both are replaced here: it
        // attacks every half second, over a radius of its own, with no projectile.
        trap.defenseConfig.attackSpeedSecs = 0.5f;
        trap.defenseConfig.splashRange = 2;
        trap.defenseConfig.ProjectilePrefab.clear();
        items.list = {hall,
                      mine,
                      tank,
                      Defence(Item(Tower, KeyBuildingType::Range, BuildingType::Defenses, 3, 500), 8, 10,
                              TroopLocationType::Ground),
                      Item(Wall, KeyBuildingType::Wall, BuildingType::Defenses, 1, 100),
                      trap,
                      Item(Hut, KeyBuildingType::BuildingHut, BuildingType::Resources, 2, 200),
                      Defence(Item(AirTower, KeyBuildingType::Range, BuildingType::Defenses, 3, 500), 8, 10,
                              TroopLocationType::Air),
                      Item(Decor, KeyBuildingType::Decoration, BuildingType::Decorations, 1, 50)};

        auto archer = Figment(Archer, TroopType::Range, 10, 100, 4);
        archer.ProjectilePrefab = "bolt";
        auto grabber = Figment(Grabber, TroopType::Melee, 10, 100);
        // This matches by building type, so the Hut is preferred along with Mine and Tank. In the
        // same way the bruiser's Defenses take in Wall and Trap as well as the two towers.
        grabber.preferredTarget = {.buildingType = BuildingType::Resources, .damageMultiplier = 2};
        auto bruiser = Figment(Bruiser, TroopType::Melee, 10, 1000);
        bruiser.preferredTarget = {.buildingType = BuildingType::Defenses, .damageMultiplier = 1};
        auto popper = Figment(Popper, TroopType::Kamikaze, 20, 50);
        popper.damageType = DamageType::Splash;
        popper.levelConfigs.front().splashRange = 2;
        // Matched by key type, which only the Wall has here; by building type the towers and the
        // trap would match too.
        popper.preferredTarget = {.keyBuildingType = KeyBuildingType::Wall, .damageMultiplier = 3};
        auto moth = Figment(Moth, TroopType::Melee, 10, 100);
        moth.isFlying = true;
        auto splasher = Figment(Splasher, TroopType::Splash, 10, 100);
        splasher.levelConfigs.front().splashRange = 2;
        troops.list = {Figment(Brawler, TroopType::Melee, 10, 100),
                       archer,
                       grabber,
                       bruiser,
                       popper,
                       moth,
                       splasher,
                       Figment(Digger, TroopType::Melee, 10, 100),
                       Figment(HeroTroop, TroopType::Melee, 10, 100)};
        // The name has to equal the "bolt" that Defence and the archer carry, so a rename must
        // reach all three.
        troops.projectiles = {{.name = "bolt", .bulletSpeed = 30}};
    }

    /// A hero of this spell whose spell power is its level.
    static std::optional<TroopCollection::ItemData> Hero(int heroId, int level) {
        // Ids outside 1 to 4 give no record, which keeps the cast below within spell types 0 to 3:
        // hero 1 gets 0 and hero 4 gets 3.
        if (heroId < 1 || heroId > 4) return std::nullopt;
        auto hero = Figment(heroId, TroopType::Melee, 30, 500);
        hero.isHeroId = true;
        hero.spellType = Common::SpellType(heroId - 1);
        hero.levelConfigs.front().spellPower = float(level);
        return hero;
    }

    // The items and troops are passed as pointers to this World's own members, so do not call this
    // on a temporary World and keep the result.
    battle::Setup SetupFor(std::vector<ItemData> buildings, std::vector<TroopData> army, std::uint64_t seed = 1) const {
        battle::Setup setup{.buildings = std::move(buildings),
                            .army = std::move(army),
                            .seed = seed,
                            .goldAvailable = 1000,
                            .elixirAvailable = 500,
                            .items = &items,
                            .troops = &troops,
                            .heroRecords = Hero};
        return setup;
    }
};

inline ItemData At(int itemId, int x, int z, int instanceId = 0) {
    // Shared by all calls in the program, so the first automatic id is 1001 and later ones depend
    // on what ran before. A case that checks an id should pass its own, away from this range.
    static int next = 1000;
    return {.instanceId = instanceId ? instanceId : ++next, .itemId = itemId, .posX = x, .posZ = z};
}

inline TroopData Card(int troopId, int quantity = 10) {
    return {.quantity = quantity, .itemId = troopId, .spineSkin = "default", .level = 1};
}

inline TroopData HeroCard(int heroId, int level) {
    TroopData card = TroopData::ForHero(HeroTroop, heroId);
    card.quantity = 1;
    card.level = level;
    return card;
}

// Skin and level are the same as in Card, so that a placement and its card agree.
inline TroopPlacement Place(int troopId, float x, float z) {
    return {.troopId = troopId, .spineSkin = "default", .level = 1, .posX = x, .posZ = z};
}

/// Steps the battle for so many seconds, or until it ends by itself.
inline void RunFor(battle::Battle& fight, float seconds) {
    // Counted from the current tick, so calls can follow one another: two runs of 5 seconds reach
    // the same tick as one of 10, rounding aside.
    const int until = fight.Tick() + battle::SecondsToTick(seconds);
    while (fight.Tick() < until && !fight.ShouldEnd()) fight.Step();
}

/// Everything that happened while it ran, for the cases that count events.
inline std::vector<battle::Event> RunCollecting(battle::Battle& fight, float seconds) {
    std::vector<battle::Event> all;
    const int until = fight.Tick() + battle::SecondsToTick(seconds);
    while (fight.Tick() < until && !fight.ShouldEnd()) {
        fight.Step();
        // Taken after every step. This relies on Events() holding the latest step's events only;
        // if they piled up, earlier ones would be counted again.
        all.insert(all.end(), fight.Events().begin(), fight.Events().end());
    }
    return all;
}

} // namespace arena
