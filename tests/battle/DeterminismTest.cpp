/*
 * Checks that a battle depends on nothing but its setup and its placements. RandomRaid makes an
 * army and timed drops from a seed; the test reruns them twice, then PlayLive plays them step by
 * step and writes an AttackRecord. That record goes through text and back and is rerun from its
 * own contents, and all the outcomes have to be equal. A difference points to hidden state, to
 * something the record lacks, or to a value that changes when stored.
 */
#include "battle/Fixtures.h"
#include "battle/GameSetup.h"

#include <random>

namespace {

using battle::Battle;
using battle::Outcome;

/// A random army of figments and heroes, and random drops of them and of the heroes' spells, all from one seed.
struct Raid {
    std::vector<TroopData> army;
    std::vector<TroopPlacement> placements;
};

Raid RandomRaid(std::uint32_t seed) {
    // The standard fixes the numbers of mt19937 but not those of its distributions, so pick uses a
    // plain remainder to draw the same raid with every library.
    std::mt19937 random(seed);
    const auto pick = [&](int below) { return int(random() % std::uint32_t(below)); };
    Raid raid;
    const int figments[] = {1, 2, 3, 4, 5, 6, 8, 10};
    for (int kind = 0; kind < 4; ++kind) {
        const int id = figments[pick(8)];
        // Draws inside braces happen from left to right, so quantity is drawn before level
        // everywhere. As function arguments their order would be open.
        raid.army.push_back({.quantity = 4 + pick(8), .itemId = id, .spineSkin = "default", .level = 1 + pick(7)});
    }
    const int heroes[] = {5, 9, 12, 15, 3, 14};
    for (int hero = 0; hero < 2; ++hero) {
        TroopData card = TroopData::ForHero(100, heroes[pick(6)]);
        card.quantity = 1;
        card.level = 1 + pick(40);
        raid.army.push_back(card);
    }
    raid.army.push_back({.quantity = 1, .itemId = 11, .spineSkin = "1", .level = 5, .heroId = 10011});

    float seconds = 2;
    for (const TroopData& card : raid.army)
        for (int unit = 0; unit < card.quantity; ++unit) {
            seconds += float(1 + pick(300)) / 100;
            // Along one of the four edges, in the band where units may always land.
            const float along = float(pick(4400)) / 100, off = -1.5f - float(pick(100)) / 100;
            // Sides 0 and 1 fix x, sides 2 and 3 fix z, and the other coordinate runs along the
            // edge. With off at -2 the near side is -2 and the far side 46, on a field 44 wide.
            const int side = pick(4);
            const float x = side == 0 ? off : side == 1 ? 44 - off : along;
            const float z = side == 2 ? off : side == 3 ? 44 - off : along;
            raid.placements.push_back({.troopId = card.itemId,
                                       .spineSkin = card.spineSkin,
                                       .level = card.level,
                                       .posX = x,
                                       .posZ = z,
                                       .secondsWhenPlaced = seconds});
            if (card.itemId == 100) {
                TroopPlacement spell = raid.placements.back();
                spell.isSpell = true;
                spell.posX = 8 + float(pick(2800)) / 100;
                spell.posZ = 8 + float(pick(2800)) / 100;
                // Drops fall on whole hundredths of a second, so the extra 0.005 keeps a spell
                // from sharing its time with one. Later drops may come before it, hence the sort.
                spell.secondsWhenPlaced += 3.005f;
                raid.placements.push_back(spell);
            }
        }
    // As a record keeps them: in the order of their times, which are all different.
    std::ranges::sort(raid.placements, {}, &TroopPlacement::secondsWhenPlaced);
    return raid;
}

/// The raid as the game plays it: each placement when its time comes, and a record of it all at the end.
Outcome PlayLive(const Content& content, const SceneData& base, const Raid& raid, std::uint32_t seed, int end,
                 AttackRecord& record) {
    Battle live(content.SetupFor(base, raid.army, seed));
    TroopCounts used;
    std::size_t next = 0;
    while (live.Tick() < end && !live.ShouldEnd()) {
        // Everything due by this tick is placed before the step, and several placements may share
        // a tick.
        for (; next < raid.placements.size() &&
               battle::SecondsToTick(raid.placements[next].secondsWhenPlaced) <= live.Tick();
             ++next) {
            TroopPlacement placement = raid.placements[next];
            // A refused placement is neither recorded nor counted as spent.
            if (live.Deploy(placement, live.Tick()) < 0) continue;
            // The record keeps the time of the tick it landed on, not the planned time, so that a
            // replay places it on that same tick.
            placement.secondsWhenPlaced = battle::TickToSeconds(live.Tick());
            record.troopPlacements.push_back(placement);
            // A spell comes from a hero already on the field and uses up no card. The key must be
            // built just as the card's own key is, or the lookup below finds nothing.
            if (!placement.isSpell)
                used[TroopData::GetTroopKey(placement.troopId, placement.spineSkin,
                                            placement.troopId == 100  ? std::stoi(placement.spineSkin)
                                            : placement.troopId == 11 ? 10011
                                                                      : -1)] += 1;
        }
        live.Step();
    }
    live.End();
    battle::FillRecord(record, live.GetScore());
    for (const TroopData& card : raid.army) {
        const auto count = used.find(card.GetTroopKey(true));
        if (count == used.end()) continue;
        TroopData spent = card;
        spent.quantity = count->second;
        record.troopsExpended.push_back(spent);
    }
    // ForRecord is given only the record, so what a rerun needs of the base, the army, the loot
    // and the seed has to be in it.
    record.buildings = base.buildings;
    record.troopsAvailable = live.UnitsAvailable();
    record.goldAvailable = 2000;
    record.elixirAvailable = 3000;
    record.seed = int(seed);
    record.secondsAttacked = battle::TickToSeconds(live.Tick());
    return live.GetOutcome();
}

TEST(Determinism, FiftyRandomRaidsOnThePracticeBasesComeOutTheSameEachTimeAndFromTheirStoredRecords) {
    const Content& content = Content::Get();
    const std::vector<SceneData> bases = Content::PracticeBases();
    ASSERT_GE(bases.size(), 24u);
    int won = 0, heroSpells = 0;
    for (std::uint32_t seed = 1; seed <= 50; ++seed) {
        const SceneData& base = bases[seed % bases.size()];
        const Raid raid = RandomRaid(seed);
        const int end = battle::SecondsToTick(180 + 30);
        // Each run gets a setup of its own, so nothing can carry over from the one before.
        const Outcome first = battle::Rerun(content.SetupFor(base, raid.army, seed), raid.placements, end);
        const Outcome second = battle::Rerun(content.SetupFor(base, raid.army, seed), raid.placements, end);
        ASSERT_EQ(first, second) << "raid " << seed;

        AttackRecord record;
        const Outcome live = PlayLive(content, base, raid, seed, end, record);
        // The rerun is given all planned placements, even those that Deploy refused live, so a
        // refusal must leave no trace in the battle.
        EXPECT_EQ(live, first) << "raid " << seed;
        const auto stored = ReadFlat<AttackRecord>(ToText(ToFlatJson(record)));
        ASSERT_TRUE(stored);
        battle::Setup again = battle::ForRecord(*stored);
        // The hero lookup is a function and cannot be stored, so it is borrowed from a setup whose
        // army and seed do not matter.
        again.heroRecords = content.SetupFor(base, {}, 0).heroRecords;
        // Placements and end both come from the stored record; using the raid's would hide a loss
        // in storage.
        const Outcome replayed = battle::Rerun(again, stored->troopPlacements, battle::EndTickOf(*stored));
        EXPECT_EQ(replayed, live) << "raid " << seed;
        EXPECT_EQ(stored->numberOfStars, live.stars);
        EXPECT_EQ(stored->percentDamage, live.percent);
        won += first.stars > 0;
        heroSpells += int(std::ranges::count_if(raid.placements, &TroopPlacement::isSpell));
    }
    // The raids are real fights, not empty runs that trivially agree.
    EXPECT_GT(won, 5);
    EXPECT_GT(heroSpells, 50);
}

} // namespace
