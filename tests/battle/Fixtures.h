#pragma once

#include "battle/sim/Battle.h"
#include "engine/json/Records.h"
#include "engine/runtime/Application.h"
#include "engine/storage/DataFolder.h"
#include "state/catalogue/Items.h"
#include "state/heroes/HeroManager.h"
#include "state/records/SceneData.h"

/// The game's own catalogues, roster and bases, as the build packed them.
struct Content {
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
                            .items = &Items::itemsCollection,
                            .troops = &Items::troopCollection};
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
