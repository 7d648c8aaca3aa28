#pragma once

#include "core/GameRun.h"
#include "engine/json/Records.h"
#include "engine/runtime/Application.h"
#include "engine/storage/DataFolder.h"
#include "gamedata/SceneData.h"
#include "sim/Battle.h"
#include "state/catalogue/Items.h"
#include "state/heroes/HeroManager.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

/// The game's own catalogues, roster and bases, as the build packed them.
struct Content {
    /// Keeps the catalogues for the whole program.
    GameRun run;
    std::vector<HeroStats> roster;

    static const Content& Get() {
        static const Content content;
        return content;
    }

    static SceneData Base(const std::string& name) {
        const auto text = ReadFile(Application::SharedFolder() / "content/bases" / (name + ".json"));
        return text ? ReadFlat<SceneData>(*text).value_or(SceneData{}) : SceneData{};
    }

    /// The practice bases of every difficulty, from the few huts to the walled towns.
    static std::vector<SceneData> PracticeBases() {
        std::vector<std::filesystem::path> files;
        for (const auto& entry :
             std::filesystem::recursive_directory_iterator(Application::SharedFolder() / "content/bases/practice"))
            if (entry.path().extension() == ".json") files.push_back(entry.path());
        std::ranges::sort(files);
        std::vector<SceneData> bases;
        for (const auto& file : files)
            if (const auto text = ReadFile(file)) bases.push_back(ReadFlat<SceneData>(*text).value_or(SceneData{}));
        return bases;
    }

    /// A set-up on the base, with the game's catalogues and this roster.
    battle::Setup SetupFor(const SceneData& base, std::vector<TroopData> army, std::uint64_t seed) const {
        battle::Setup setup{.buildings = base.buildings,
                            .army = std::move(army),
                            .seed = seed,
                            .goldAvailable = 2000,
                            .elixirAvailable = 3000,
                            .items = &Items::AllItems(),
                            .troops = &Items::AllTroops()};
        setup.heroRecords = [this](int heroId, int level) -> std::optional<TroopCollection::ItemData> {
            const auto stats = std::ranges::find(roster, heroId, &HeroStats::id);
            if (stats == roster.end()) return std::nullopt;
            return HeroManager::GetTrooDataForHero(heroId, level, *stats);
        };
        return setup;
    }

private:
    Content() {
        Items::Initialize();
        const auto text = ReadFile(Application::SharedFolder() / "content/heroes.json");
        roster = text ? ReadFlat<std::vector<HeroStats>>(*text).value_or(roster) : roster;
    }
};

namespace battle {

inline void PrintTo(const Outcome& outcome, std::ostream* out) {
    *out << outcome.stars << " stars, " << outcome.percent << " %, loot " << outcome.goldGained << "/"
         << outcome.elixirGained << ", " << outcome.destroyed.size() << " fallen, " << outcome.troopsKilled
         << " units lost, ended at step " << outcome.endTick;
}

} // namespace battle

/// Where a child might drop the whole army at once: the first free point of the band outside the middle of each
/// side of the grid.
inline std::vector<Vector3> DropPoints(const battle::Battle& fight) {
    std::vector<Vector3> points;
    for (const auto [x, z, dx, dz] :
         {std::array{22.f, 0.f, 0.f, -1.f}, {22.f, 44.f, 0.f, 1.f}, {0.f, 22.f, -1.f, 0.f}, {44.f, 22.f, 1.f, 0.f}}) {
        for (float out = 0; out < 4; out += 0.5f) {
            const Vector3 point{x + dx * out, 0, z + dz * out};
            if (fight.CanDeployAt(point)) {
                points.push_back(point);
                break;
            }
        }
    }
    return points;
}

/// Empty when `army`, every unit dropped at once on one point, wins at least one star on `enemy` from each side of
/// the grid, and otherwise why not. The tutorial's battle has its own weaker shots and sturdier units.
inline std::string WhyArmyLoses(const SceneData& enemy, const std::vector<TroopData>& army, bool tutorial = false) {
    const auto setupFor = [&] {
        battle::Setup setup = Content::Get().SetupFor(enemy, army, 7);
        setup.tutorial = tutorial;
        return setup;
    };
    const std::vector<Vector3> points = DropPoints(battle::Battle(setupFor()));
    if (points.size() != 4) return "the army finds no free ground to land on";
    std::vector<std::string> losses;
    for (const Vector3& point : points) {
        std::vector<TroopPlacement> placements;
        for (const TroopData& troop : army)
            for (int i = 0; i < troop.quantity; ++i)
                placements.push_back({.troopId = troop.itemId,
                                      .spineSkin = "default",
                                      .level = troop.level,
                                      .posX = point.x,
                                      .posZ = point.z});
        const battle::Outcome outcome = battle::Rerun(setupFor(), placements, battle::SecondsToTick(180));
        if (outcome.stars == 0)
            losses.push_back(fmt::format("from ({}, {}) they destroy {}%", point.x, point.z, outcome.percent));
    }
    if (losses.empty()) return "";
    return fmt::format("no star: {}", fmt::join(losses, ", "));
}
