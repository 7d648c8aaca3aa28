#include "server/services/Referee.h"

#include "engine/json/Records.h"
#include "records/CatalogueFields.h"
#include "records/HeroTroop.h"
#include "server/store/Content.h"

namespace server {
namespace {

/// The troop that stands for every hero in the catalogue.
constexpr int HeroTroopId = 100;
/// The game's star thresholds; the version document changes neither.
constexpr int OneStarPercent = 50;
constexpr int TwoStarsPercent = 100;

} // namespace

Referee::Referee(Content& content) : content(content) {}

void Referee::Load() {
    items = FromJson<ItemsCollection>(content.Document("catalogues/ItemsCollection.json"));
    troops = FromJson<TroopCollection>(content.Document("catalogues/TroopCollection.json"));
    roster = FromJson<std::vector<HeroStats>>(content.Document("heroes.json"), JsonStyle::Flat);
}

Replayed Referee::Play(const Contest& contest) {
    std::call_once(loaded, [this] { Load(); });
    battle::Setup setup{.buildings = contest.buildings,
                        .army = contest.army,
                        .seed = contest.seed,
                        .goldAvailable = contest.goldAvailable,
                        .elixirAvailable = contest.elixirAvailable,
                        .tutorial = contest.tutorial,
                        .unitsAvailable = contest.unitsAvailable,
                        .oneStarPercent = OneStarPercent,
                        .twoStarsPercent = TwoStarsPercent,
                        .items = &items,
                        .troops = &troops};
    // As the game fights them: a hero at its level within the roster's, with the looks of the troop it stands for.
    setup.heroRecords = [this](int heroId, int level) -> std::optional<TroopCollection::ItemData> {
        const auto stats = std::ranges::find(roster, heroId, &HeroStats::id);
        if (stats == roster.end()) return std::nullopt;
        const int kind = HeroStats::IsPetId(heroId) ? heroId - HeroStats::petIdAddition : HeroTroopId;
        const auto reference = std::ranges::find(troops.list, kind, &TroopCollection::ItemData::id);
        return HeroTroop(heroId, std::clamp(level, 1, std::max(1, stats->maxLvl)), *stats,
                         reference == troops.list.end() ? nullptr : &*reference);
    };
    battle::Battle fight(std::move(setup));
    battle::Replay(fight, contest.placements, contest.endTick);
    return {.score = fight.GetScore(), .endTick = fight.Tick()};
}

} // namespace server
