#pragma once

#include <mutex>

#include "records/HeroStats.h"
#include "server/http/Message.h"
#include "sim/Battle.h"

/// Plays a stored attack again on the server: the placements of its record on the base that was offered, with the
/// record's seed and army, by the catalogues and the hero roster of the packed content. What the battle counts is the
/// result, whatever the game claimed.
namespace server {

class Content;

/// What a battle at the offer's stakes came to.
struct Replayed {
    battle::Score score;
    /// The step at which it ended, by itself or at the record's end.
    int endTick = 0;
};

/// What a record asks to be played, as the server has bounded it.
struct Contest {
    std::vector<ItemData> buildings;
    std::vector<TroopData> army;
    std::vector<TroopPlacement> placements;
    std::uint32_t seed = 0;
    int goldAvailable = 0;
    int elixirAvailable = 0;
    int unitsAvailable = -1;
    bool tutorial = false;
    int endTick = 0;
};

class Referee {
public:
    explicit Referee(Content& content);

    /// The catalogues are read at the first battle and kept. Safe from any thread.
    Replayed Play(const Contest& contest);

private:
    void Load();

    Content& content;
    std::once_flag loaded;
    ItemsCollection items;
    TroopCollection troops;
    std::vector<HeroStats> roster;
};

} // namespace server
