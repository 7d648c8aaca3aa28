/*
 * Builds a battle's starting state, takes orders for units and spells, and moves the battle on one
 * step at a time. Order checks a request, takes a unit from its card and queues it by tick; Step
 * later hands it to Apply, which looks up card and record again and makes the unit or drops the
 * spell. Delayed work goes through After into a second queue, which Step drains after the orders
 * and before units and shots move. Structures and units share their index with a parallel list of
 * minds, so the two lists must grow together.
 */
#include "sim/Stepper.h"

#include "sim/Spells.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

using Common::KeyBuildingType;

namespace battle {

namespace {

constexpr int Side = CellMap<int>::Side;
/// Taps are taken within this reach of the grid.
constexpr float LowestTap = -5, HighestTap = 49;

// The cast drops the fraction toward zero, so -0.5 becomes cell 0 and not -1.
Cell Truncated(Vector3 position) {
    return {int(position.x), int(position.z)};
}

Cell Rounded(Vector3 position) {
    return {int(std::lround(position.x)), int(std::lround(position.z))};
}

bool IsInDeploymentBand(int coordinate) {
    return (coordinate >= -3 && coordinate <= -1) || (coordinate >= Side + 1 && coordinate <= Side + 3);
}

// A building with build points remaining works at the level before: 3 counts as 2, while 1 stays
// 1.
int WorkingLevel(const ItemData& record) {
    return record.level > 1 && record.buildPointsRemaining > 0 ? record.level - 1 : record.level;
}

std::string SkinOf(std::string_view skin) {
    return skin.empty() ? "default" : std::string(skin);
}

std::optional<int> ParseId(std::string_view text) {
    try {
        std::size_t used = 0;
        const int value = std::stoi(std::string(text), &used);
        // stoi stops at the first character that does not belong to the number, so "12a" gives 12
        // with two characters used and fails this length check.
        return used == text.size() ? std::optional(value) : std::nullopt;
    } catch (const std::logic_error&) {
        // stoi throws invalid_argument for text without a number and out_of_range for one too big;
        // both derive from logic_error.
        return std::nullopt;
    }
}

} // namespace

// Only the low 32 bits count, so that a seed kept as a signed number in a record starts the same dice.
Dice::Dice(std::uint64_t seed) : state(seed & 0xFFFFFFFFu) {}

std::uint32_t Dice::Next() {
    // splitmix64: small, fast and the same everywhere.
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return std::uint32_t((z ^ (z >> 31)) >> 32);
}

float Dice::Range(float min, float max) {
    // Dividing by the largest 32-bit value, and not by 2^32, lets the factor reach 1 and the
    // result reach `max`.
    return min + (max - min) * float(double(Next()) / 4294967295.0);
}

// The dice take the seed from the member, since the argument has been moved from by then; `setup`
// must therefore stay declared before `dice`.
Stepper::Stepper(Setup given) : setup(std::move(given)), dice(setup.seed) {
    if (!setup.items || !setup.troops) throw std::invalid_argument("a battle needs the catalogues");
    // Both indexes point into the catalogues' lists, which must not change while the battle lives.
    // For a repeated id the first entry wins.
    for (const auto& entry : setup.items->list) itemIndex.emplace(entry.id, &entry);
    for (const auto& entry : setup.troops->list) troopIndex.emplace(entry.id, &entry);
    score.goldAvailable = setup.goldAvailable;
    score.elixirAvailable = setup.elixirAvailable;
    for (TroopData card : setup.army) {
        if (card.quantity <= 0) continue;
        card.spineSkin = SkinOf(card.spineSkin);
        unitsAvailable += card.quantity;
        cards.push_back(std::move(card));
    }
    // Zero counts as a given number; only a negative one leaves the sum of the cards in place.
    if (setup.unitsAvailable >= 0) unitsAvailable = setup.unitsAvailable;
    BuildBase();
}

// Works in passes that build on each other: the cell map needs the final indexes, and the closed
// border needs the whole cell map.
void Stepper::BuildBase() {
    for (const ItemData& record : setup.buildings) {
        const auto found = itemIndex.find(record.itemId);
        if (found == itemIndex.end()) continue;
        const ItemsCollection::ItemData& item = *found->second;
        const bool isTrap = item.keyBuildingType == KeyBuildingType::Trap;
        if (item.keyBuildingType == KeyBuildingType::Obstacle || item.buildingType == Common::BuildingType::Obstacle)
            continue;
        const ItemsCollection::Configuration& level = item.GetLevel(WorkingLevel(record));
        // What has no health cannot fall, and would hold the battle up for ever.
        if (level.hitPoints <= 0 && !isTrap) continue;
        Structure& structure = structures.emplace_back();
        structure.instanceId = record.instanceId;
        structure.item = &item;
        structure.level = &level;
        // A stored base may hold anything; what lies far off the grid is brought to its edge.
        const auto near = [](int coordinate) { return float(std::clamp(coordinate, -Side, 2 * Side)); };
        structure.position = {near(record.posX), 0, near(record.posZ)};
        structure.size = std::max(1, item.gridSize);
        structure.health = structure.fullHealth = level.hitPoints;
        structure.facing = structure.Centre() + Vector3{-1, 0, -1};
        // Each structure gets a mind, defence or not, so that one index fits both lists.
        defenceMinds.emplace_back();
    }

    for (int index = 0; index < int(structures.size()); ++index) {
        const Structure& structure = structures[index];
        const Cell corner = Truncated(structure.position);
        for (int x = corner.x; x < corner.x + structure.size; ++x)
            for (int z = corner.z; z < corner.z + structure.size; ++z) {
                // A footprint may reach past the grid, and CellMap does not check its index. Where
                // footprints overlap, the later structure keeps the cell.
                if (!CellMap<int>::Contains({x, z})) continue;
                cells[{x, z}] = index;
                if (structure.IsWall()) openWithWalls[{x, z}] = false;
            }
    }
    for (int x = 0; x < Side; ++x)
        for (int z = 0; z < Side; ++z) {
            const int index = cells[{x, z}];
            // Structures other than walls and traps also close the free cells around them: one of
            // size 3 at (10, 10) fills 10 to 12 and closes 9 and 13 on both axes.
            if (index < 0 || structures[index].IsWall() || structures[index].IsTrap()) continue;
            for (int bx = x - 1; bx <= x + 1; ++bx)
                for (int bz = z - 1; bz <= z + 1; ++bz)
                    if (CellMap<int>::Contains({bx, bz}) && cells[{bx, bz}] < 0) nonPlaceable[{bx, bz}] = true;
        }

    score.totalHitPoints = score.currentHitPoints = TotalHitPoints(structures);
    score.totalGoldHP = ResourceHitPoints(structures, Common::Resource::Gold);
    score.totalElixirHP = ResourceHitPoints(structures, Common::Resource::Elixir);

    for (int index = 0; index < int(structures.size()); ++index) {
        if (!structures[index].IsDefence()) continue;
        if (structures[index].item->defenseConfig.damageType == Common::DamageType::SingleAndSplash)
            defenceMinds[index].closeRange = structures[index].item->defenseConfig.splashRange;
        SearchForAttacker(index);
    }
}

bool Stepper::CanDeployAt(Vector3 point) const {
    const Cell cell = Truncated(point);
    // One coordinate in a band is enough, whatever the other is. An x of -3.9 truncates to -3 and
    // passes, while -4 does not.
    if (IsInDeploymentBand(cell.x) || IsInDeploymentBand(cell.z)) return true;
    // As the scene's grid sees a tap: the cell it falls in, counted toward zero.
    if (!CellMap<int>::Contains(cell)) return false;
    return cells[cell] < 0 && !nonPlaceable[cell];
}

const TroopData* Stepper::FindHeroCard(int heroId) const {
    const auto card = std::ranges::find_if(cards, [&](const TroopData& entry) { return entry.heroId == heroId; });
    return card == cards.end() ? nullptr : &*card;
}

// Gives the first card that fits, or null. For a hero's card, a troop id missing from the index is
// accepted before `at` could throw on it.
TroopData* Stepper::FindCard(const TroopPlacement& placement) {
    const std::string skin = SkinOf(placement.spineSkin);
    const std::optional<int> heroOfSkin = ParseId(skin);
    for (TroopData& card : cards) {
        if (card.itemId != placement.troopId) continue;
        if (!card.isHero() && card.spineSkin == skin) return &card;
        // A hero's skin is its id; a pet's is its evolution, which grows with its level.
        if (card.isHero() && (card.spineSkin == skin || (heroOfSkin && *heroOfSkin == card.heroId) ||
                              !troopIndex.contains(placement.troopId) || troopIndex.at(placement.troopId)->isPet))
            return &card;
    }
    return nullptr;
}

// Gives null when no usable record exists. Otherwise the pointer leads into the catalogue or into
// `ownRecords`, a deque, where appending leaves the pointers that units already hold valid.
const TroopCollection::ItemData* Stepper::RecordFor(const TroopPlacement& placement, int heroId) {
    const TroopCollection::ItemData* record = nullptr;
    if (heroId >= 0) {
        if (!setup.heroRecords) return nullptr;
        std::optional<TroopCollection::ItemData> hero = setup.heroRecords(heroId, std::max(1, placement.level));
        if (!hero || hero->levelConfigs.empty()) return nullptr;
        record = &ownRecords.emplace_back(std::move(*hero));
    } else {
        const auto found = troopIndex.find(placement.troopId);
        if (found == troopIndex.end() || found->second->levelConfigs.empty()) return nullptr;
        record = found->second;
    }
    if (!setup.tutorial || placement.isSpell) return record;
    // The tutorial's battle is not meant to be lost.
    TroopCollection::ItemData& sturdy = ownRecords.emplace_back(*record);
    const int level = heroId >= 0 ? 1 : placement.level;
    TroopCollection::Configuration chosen = sturdy.GetLevel(level);
    chosen.damagePerAttack = 25;
    chosen.hitPoints = 90;
    // Only the copy is changed, so the shared catalogue keeps its numbers for other units.
    sturdy.levelConfigs = {chosen};
    return &sturdy;
}

// Returns the new id, or -1 when the order is refused. Units and drops are numbered apart, so one
// of each may have the id 0.
int Stepper::Order(const TroopPlacement& given, int at) {
    if (over || at < tick) return -1;
    TroopPlacement placement = given;
    placement.posX = std::clamp(placement.posX, LowestTap, HighestTap);
    placement.posZ = std::clamp(placement.posZ, LowestTap, HighestTap);
    // Tests the point as given, because clamping has already turned an infinity into a finite edge
    // value.
    if (!std::isfinite(given.posX) || !std::isfinite(given.posZ)) return -1;
    TroopData* card = FindCard(placement);
    if (!card) return -1;
    if (placement.isSpell) {
        // A spell needs a hero's card, but it takes nothing from the card's quantity and is not
        // held to the deployment rules.
        if (!card->isHero()) return -1;
        const TroopCollection::ItemData* hero = RecordFor(placement, card->heroId);
        if (!hero || hero->spellType == Common::SpellType::None) return -1;
        const int id = nextDropId++;
        orders.emplace(at, Placement{placement, id});
        return id;
    }
    if (card->quantity <= 0 || !CanDeployAt({placement.posX, 0, placement.posZ})) return -1;
    if (!RecordFor(placement, card->isHero() ? card->heroId : -1)) return -1;
    // The card pays now and not in Apply, so orders waiting for later ticks cannot share its last
    // unit. The checks come first, so a refused order costs nothing.
    --card->quantity;
    const int id = nextUnitId++;
    orders.emplace(at, Placement{placement, id});
    return id;
}

void Stepper::Apply(const Placement& order) {
    const TroopPlacement& placement = order.placement;
    const Vector3 point{placement.posX, 0, placement.posZ};
    TroopData* card = FindCard(placement);
    const int heroId = card && card->isHero() ? card->heroId : -1;
    const TroopCollection::ItemData* record = RecordFor(placement, heroId);
    if (!record) return;
    if (placement.isSpell) {
        ++score.troopsPlaced;
        return DropSpell(record->spellType, point, record->levelConfigs.front().spellPower, heroId, order.id);
    }
    ++score.troopsPlaced;
    Unit& unit = units.emplace_back();
    // Ids follow the calls to Order, indexes the time of entry: if the first two orders are for
    // ticks 20 and 10, they get ids 0 and 1, yet unit 1 enters first, at index 0.
    unit.id = order.id;
    unit.troop = record;
    unit.level = heroId >= 0 ? &record->levelConfigs.front() : &record->GetLevel(std::max(1, placement.level));
    unit.troopKey = card ? card->GetTroopKey(true) : TroopData::GetTroopKey(placement.troopId, placement.spineSkin);
    unit.heroId = heroId;
    unit.skin = SkinOf(placement.spineSkin);
    unit.position = point;
    unit.health = unit.fullHealth = unit.level->hitPoints;
    unit.facing = point + Vector3{1, 0, 1};
    UnitMind& mind = unitMinds.emplace_back();
    mind.speed = float(record->movementSpeed / 4);
    Emit({.kind = Event::Kind::Deployed, .unit = unit.id, .heroId = heroId, .point = point});
    // Takes an index, so it has to wait until both the unit and its mind are in their lists.
    AttackNearestTarget(int(units.size()) - 1);
}

void Stepper::After(float seconds, std::function<void()> job) {
    // A wait resumes in the first step at which its time has passed, and never in the step that asked for it.
    const int steps = std::max(1, int(std::ceil(double(seconds) * StepsPerSecond - 1e-3)));
    jobs.emplace(tick + steps, std::move(job));
}

void Stepper::Emit(Event event) {
    events.push_back(std::move(event));
}

void Stepper::Step() {
    // Events last for one step, so a caller has to read them before the next.
    events.clear();
    // Once the battle is over only the clock runs on; queued orders and jobs stay unapplied.
    if (over) return void(++tick);
    for (auto order = orders.begin(); order != orders.end() && order->first <= tick;) {
        const Placement placement = order->second;
        order = orders.erase(order);
        Apply(placement);
    }
    while (!jobs.empty() && jobs.begin()->first <= tick) {
        // The job leaves the queue before it runs, because it may add others through After. Those
        // are due at least one tick later, so they cannot keep this loop going.
        const auto job = std::move(jobs.begin()->second);
        jobs.erase(jobs.begin());
        job();
    }
    // The sizes are read again on each pass, so a unit or shot appended during its own loop still
    // gets its turn in this step.
    for (int unit = 0; unit < int(units.size()); ++unit) StepUnit(unit);
    for (int shot = 0; shot < int(shots.size()); ++shot) StepShot(shot);
    ++tick;
}

// Rounds where deployment truncates: 9.6 is cell 10 here, not 9. Off the grid the answer is -1, as
// for an empty cell.
int Stepper::StructureAt(Vector3 position) const {
    const Cell cell = Rounded(position);
    if (!CellMap<int>::Contains(cell)) return -1;
    return cells[cell];
}

std::vector<Vector3> Stepper::Path(Vector3 from, Vector3 to, bool considerWalls) {
    const Cell start = Truncated(from);
    std::vector<Vector3> nodes;
    // The signs are tested apart from the cells, because truncation would bring -0.5 onto the grid
    // as cell 0.
    if (to.x < 0 || to.z < 0 || !CellMap<int>::Contains(Truncated(to)) || from.x < 0 || from.z < 0 ||
        !CellMap<int>::Contains(start))
        return nodes;
    // The start is snapped to its cell, while the end keeps its fraction, which enters both the
    // search's cost estimate and the cache key.
    const SearchParameters request{
        {float(start.x), float(start.z)}, {to.x, to.z}, considerWalls ? openWithWalls : allOpen, considerWalls};
    for (const Cell cell : paths.FindPath(request)) nodes.push_back({float(cell.x), 0, float(cell.z)});
    return nodes;
}

} // namespace battle
