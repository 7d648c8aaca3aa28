/*
 * Models how gold and elixir are earned, stored and spent, from buildings that are already
 * expanded. CheckNoDeadEnd works out the most that can be stored at each hall level and holds
 * prices against it, without regard to time. SimulateChild does count time: it plays one base
 * through Child, spending and then answering in turn. Both read the buildings through ReadKind.
 */
#include "pack/design/Economy.h"

namespace pack {
namespace {

// The values are indexes into Amounts, so lists of amounts must name gold first and elixir second.
enum Resource { Gold, Elixir };
using Amounts = std::array<int, 2>;

struct Level {
    int cost;
    Resource paidIn;
    int minutes;
    int hallRequired;
    int production;
    Amounts capacity;
};

struct Kind {
    int id;
    // Index 0 is level 1, so a building at level n finds its current level at n - 1 and its next
    // one at n.
    std::vector<Level> levels;
    std::vector<int> maxima;
    // Set for mines alone. It also decides how a level's capacity is read: as the limit of one
    // collection for a mine, as storage room for the rest.
    std::optional<Resource> produces;
    bool isHut;
    bool isSold;
    bool needsBuilder;
};

Level ReadLevel(const Json& level) {
    return {.cost = level.at("buildCost"),
            .paidIn = level.at("costResource") == "Gold" ? Gold : Elixir,
            .minutes = level.at("buildPoints"),
            .hallRequired = level.at("townHallRequired"),
            .production = IntField(level, "productionRate"),
            .capacity = {IntField(level, "goldCapacity"), IntField(level, "elixirCapacity")}};
}

Kind ReadKind(const Json& building) {
    Kind kind{.id = building.at("id"),
              .maxima = building.at("maxAmountPerTownhallLvl"),
              .isHut = IsKind(building, "BuildingHut"),
              .isSold = BoolField(building, "showInShop"),
              .needsBuilder = BoolField(building, "requiresBuilder")};
    for (const Json& level : building.at("levelConfigs")) kind.levels.push_back(ReadLevel(level));
    if (IsKind(building, "Mine")) kind.produces = building.at("resource") == "Gold" ? Gold : Elixir;
    return kind;
}

// A negative count takes amounts away, as when a storage level gives way to the next.
void Add(Amounts& total, const Amounts& more, int times = 1) {
    for (Resource resource : {Gold, Elixir}) total[resource] += times * more[resource];
}

/// Storages must themselves be paid for, so they are raised one at a time for as long as the next step fits.
Amounts ReachableCapacity(const Design& design, int hallLevel) {
    Amounts capacity = ReadLevel(LevelOf(design.Building(HallId), hallLevel)).capacity;
    // One entry for each storage that the hall level allows, with the number of its levels built
    // so far.
    std::vector<std::pair<Kind, size_t>> storages;
    for (const Json& building : design.buildings)
        if (IsKind(building, "Storage"))
            storages.insert(storages.end(), MaxAmount(building, hallLevel), {ReadKind(building), 0});

    // Repeats until a whole pass raises nothing, since each step can make another affordable. With
    // room for 1000 gold, a level that costs 2000 must wait until a storage for 800 has added its
    // room for 1500. The exchange clears the flag for the coming pass.
    for (bool grew = true; std::exchange(grew, false);) {
        for (auto& [kind, built] : storages) {
            if (built == kind.levels.size()) continue;
            const Level& next = kind.levels[built];
            if (next.hallRequired > hallLevel || next.cost > capacity[next.paidIn]) continue;
            // A level's capacity is its total, not an increase: going from 500 to 1500 adds 1000.
            if (built > 0) Add(capacity, kind.levels[built - 1].capacity, -1);
            Add(capacity, next.capacity);
            ++built;
            grew = true;
        }
    }
    return capacity;
}

// The state of one base during the simulation. Sites point into the map of kinds, whose entries
// stay in place as long as the map is left alone. A copy of a Child would still point into the
// first one's map.
class Child {
public:
    Child(const Design& design, const Json& base)
        : stored{base.at("resources").at("gold"), base.at("resources").at("elixir")} {
        // Kinds left out here are ignored altogether: they are neither bought nor upgraded, and
        // the ones standing in the base get no site.
        for (const Json& building : design.buildings)
            if (!IsKind(building, "Wall") && !IsKind(building, "Decoration") && !IsKind(building, "Obstacle"))
                kinds.emplace(building.at("id"), ReadKind(building));
        for (const Json& item : base.at("buildings"))
            if (const auto kind = kinds.find(item.at("itemId")); kind != kinds.end())
                sites.push_back({&kind->second, item.at("level")});
    }

    // The base must contain the hall, as the result of the search is used directly.
    int HallLevel() const {
        return std::ranges::find(sites, HallId, [](const Site& site) { return site.kind->id; })->level;
    }

    void Spend() {
        // The jobs are listed anew after each start, which changes the money, the free builders
        // and the counts, and may move the sites that the old list points to.
        while (true) {
            std::vector<Job> jobs = OpenJobs();
            std::erase_if(jobs, [&, hasBuilder = FreeBuilders() > 0](const Job& job) {
                return job.level->cost > stored[job.level->paidIn] || (job.kind->needsBuilder && !hasBuilder);
            });
            if (jobs.empty()) return;
            // Costs in gold and elixir are compared as plain numbers, and the first of equals
            // wins.
            Start(std::ranges::min(jobs, {}, [](const Job& job) { return job.level->cost; }));
        }
    }

    /// True when something was finished.
    bool Answer() {
        bool finished = false;
        Amounts capacity{};
        for (Site& site : sites) {
            // One answer takes MinutesPerAnswer off each running job: 90 minutes go to 30, then to
            // -30, and are done with the second answer. Idle sites are not touched.
            if (site.minutesLeft > 0 && (site.minutesLeft -= MinutesPerAnswer) <= 0) {
                ++site.level;
                finished = true;
            }
            // A new building gives neither room nor income until its first level is finished.
            if (site.level == 0) continue;
            // During an upgrade this is still the old level, so a storage keeps its room, while a
            // mine pays nothing until it is done.
            const Level& level = site.kind->levels[site.level - 1];
            if (!site.kind->produces)
                Add(capacity, level.capacity);
            else if (site.minutesLeft <= 0)
                stored[*site.kind->produces] += std::min(level.production, level.capacity[*site.kind->produces]);
        }
        // Must follow the loop, as the capacity is complete only then. Income above it is lost:
        // 900 and 300 more in a room of 1000 leave 1000.
        for (Resource resource : {Gold, Elixir}) stored[resource] = std::min(stored[resource], capacity[resource]);
        return finished;
    }

private:
    struct Site {
        const Kind* kind;
        /// The last finished level.
        int level = 0;
        // Above 0 while work is running; 0 or less means idle.
        int minutesLeft = 0;
    };

    struct Job {
        const Kind* kind;
        const Level* level;
        /// None for a new building.
        Site* site;
    };

    // Two finished huts and one running job that needs a builder leave one free.
    int FreeBuilders() const {
        int free = 0;
        for (const Site& site : sites) {
            if (site.kind->isHut && site.level > 0) ++free;
            if (site.kind->needsBuilder && site.minutesLeft > 0) --free;
        }
        return free;
    }

    // Lists what the hall level permits, whether or not it can be paid for or a builder is free;
    // Spend filters that.
    std::vector<Job> OpenJobs() {
        const int hallLevel = HallLevel();
        std::vector<Job> jobs, hallJobs;
        std::map<int, int> counts;
        for (Site& site : sites) {
            const Kind& kind = *site.kind;
            // Counted before the checks below, so that unfinished buildings and those at their top
            // level still use up the allowed amount.
            ++counts[kind.id];
            if (site.minutesLeft > 0 || kind.isHut || site.level == std::ssize(kind.levels)) continue;
            if (const Level& next = kind.levels[site.level]; next.hallRequired <= hallLevel)
                (kind.id == HallId ? hallJobs : jobs).push_back({&kind, &next, &site});
        }
        // One job for each kind is enough, even if several more are allowed, because Spend asks
        // again after each start.
        for (const auto& [id, kind] : kinds)
            if (kind.isSold && counts[id] < kind.maxima[hallLevel - 1]) jobs.push_back({&kind, &kind.levels.front()});
        // A job that cannot be paid yet still holds back the hall, since the choice is made before
        // Spend filters by price.
        return jobs.empty() ? hallJobs : jobs;
    }

    void Start(const Job& job) {
        stored[job.level->paidIn] -= job.level->cost;
        // Adding a site can move the others in memory, which makes the Site pointers of earlier
        // jobs invalid.
        Site& site = job.site ? *job.site : sites.emplace_back(Site{job.kind});
        site.minutesLeft = job.level->minutes;
    }

    Amounts stored;
    std::map<int, Kind> kinds;
    std::vector<Site> sites;
};

} // namespace

void CheckNoDeadEnd(const Design& design) {
    std::map<int, Amounts> capacities;
    for (int level = 1; level <= HallLevels; ++level) capacities[level] = ReachableCapacity(design, level);
    // The hall level must be from 1 to HallLevels, as at() throws for one without an entry.
    const auto requireFit = [&](int level, int cost, Resource resource, int hallLevel) {
        const int capacity = capacities.at(hallLevel)[resource];
        Require(cost <= capacity, "level {} costs {}, but only {} can be stored at hall level {}", level, cost,
                capacity, hallLevel);
    };

    ForEachRecord(design.buildings, [&](const Json& building) {
        for (int number = 1; const Level& level : ReadKind(building).levels) {
            // A hall level must be offered by a lower one: level 5 may require hall level 4, but
            // with 5 it could never begin. Level 1 is exempt.
            Require(building.at("id") != HallId || number == 1 || level.hallRequired < number,
                    "level {} cannot wait for itself", number);
            requireFit(number++, level.cost, level.paidIn, level.hallRequired);
        }
    });
    const Json& lab = FindRecord(design.buildings, "keyBuildingType", "Lab");
    ForEachRecord(design.troops, [&](const Json& troop) {
        // Level 1 is left out, so its researchCost is not checked.
        for (int number = 2; number <= LevelCount(troop); ++number) {
            const Json& level = LevelOf(troop, number);
            const int labLevel = level.at("labLevelRequired");
            Require(labLevel >= 1 && labLevel <= LevelCount(lab), "there is no lab of level {}", labLevel);
            // The hall level comes by way of the lab: if a troop level needs lab level 3, and that
            // needs hall level 5, its cost must fit what hall level 5 can store.
            requireFit(number, level.at("researchCost"), Elixir, LevelOf(lab, labLevel).at("townHallRequired"));
        }
    });
}

// Ends at the last hall level or after mostAnswers, whichever comes first.
Pacing SimulateChild(const Design& design, const Json& base, int mostAnswers) {
    Child child(design, base);
    Pacing pacing;
    int waited = 0;
    for (int answers = 1; answers <= mostAnswers && child.HallLevel() < HallLevels; ++answers) {
        const int hallLevel = child.HallLevel();
        child.Spend();
        // Counts this answer too, under the hall level before it. The count starts again only when
        // something is finished, so a wait that lasts for three answers is recorded as 3.
        pacing.longestWait[hallLevel] = std::max(pacing.longestWait[hallLevel], ++waited);
        if (child.Answer()) waited = 0;
        if (child.HallLevel() > hallLevel) pacing.answersToHallLevel[hallLevel + 1] = answers;
    }
    return pacing;
}

} // namespace pack
