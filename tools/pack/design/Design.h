#pragma once

#include "pack/design/Records.h"

#include <map>
#include <set>

/// The design data, expanded from its sources: catalogues, heroes, rewards, the season and the bases.
namespace pack {

class ArtIndex;

constexpr int HallId = 2496;
constexpr int HutId = 3635;
constexpr int HatchId = 8833;
constexpr int HallLevels = 10;
/// The troop that every hero is in a battle.
constexpr int HeroTroopId = 100;
/// The avatar's hero id. A pet's is this plus its troop id.
constexpr int AvatarHeroId = 10000;
constexpr int MinutesPerAnswer = 60;
/// Of matchmaking, from easy to nightmare.
constexpr int Difficulties = 4;
constexpr std::size_t MinPracticeBases = 6;

struct Design {
    Json buildings;
    Json troops;
    Json projectiles;
    Json heroes;
    Json avatarItems;
    Json rewardBoxes;
    /// Every reward, in full.
    Json rewards;
    /// Where rewards come from: draws, login and weekly rewards, the shops.
    Json offers;
    Json season;
    /// {achievements, tutorial}: the catalogue that is served, and the tutorial's own.
    Json achievements;
    /// By their path below `bases/`, without the extension.
    std::map<std::string, Json> bases;
    /// {name, difficulty, base}: the bases that matchmaking offers when no player fits, by difficulty and size.
    Json practice = Json::array();
    /// The campaign's world, whose levels name their bases.
    Json world;

    const Json& Building(int id) const { return FindRecord(buildings, "id", id); }
    const Json& Reward(const Json& name) const { return FindRecord(rewards, "name", name); }
};

/// Reads the sources in `folder`. Refuses what it cannot make sense of; the rules are in Rules.h.
Design LoadDesign(const fs::path& folder, const ArtIndex& art);

/// The steps of LoadDesign, each of which needs those before it.
void LoadCatalogues(Design& design, const fs::path& folder);
void LoadRewards(Design& design, const fs::path& folder, const ArtIndex& art);
void LoadSeason(Design& design, const fs::path& folder);
void LoadAchievements(Design& design, const fs::path& folder);
void LoadBases(Design& design, const fs::path& folder);

/// Levels count from 1.
const Json& LevelOf(const Json& record, int level);
int LevelCount(const Json& record);
int MaxAmount(const Json& building, int hallLevel);
bool IsKind(const Json& building, const char* keyBuildingType);

} // namespace pack
