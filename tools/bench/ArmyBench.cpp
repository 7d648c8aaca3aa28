// The army's windows, from the call that opens them until they are filled: the Hatch with all of its figments and the
// queue, and the Hero Hub with every hero and pet owned. Each is opened ten times on one signed-in game.

#include "battle/heroes/HeroWindowScript.h"
#include "battle/training/BarracksWindowScript.h"
#include "bench/SignedInGame.h"
#include "bench/Timing.h"
#include "core/windows/UIManager.h"
#include "state/catalogue/Items.h"

#include <benchmark/benchmark.h>

namespace {

using server::Json;

constexpr int Openings = 10;

/// Every hero whole, every pet hatched, and figments in the queue.
void OwnEverything(server::Bot& bot) {
    Json pieces = Json::array(), pets = Json::array();
    for (const Json& hero : bot.Get("hero")["heroes"]) {
        const int id = hero["id"];
        if (id < 10000) {
            for (const int type : {3, 4})
                pieces.push_back({{"type", type}, {"id", id}, {"category", 0}, {"isHeroReward", true}});
        } else if (id > 10000) {
            pets.push_back({{"id", id - 10000}, {"currentLevel", 5}});
        }
    }
    Json queue = Json::array();
    for (const int troop : {1, 2, 3}) queue.push_back({{"quantity", 3}, {"itemId", troop}, {"spineSkin", "default"}});
    bot.Save({{"rewards", {{"avatar", pieces}}}, {"petProgress", pets}, {"troopQueue", queue}});
}

void TimeOpenings(benchmark::State& state, const std::function<void()>& open, const std::function<bool()>& opened) {
    for (auto _ : state) {
        SignedInGame game(server::BaseKind::Full, {.width = 1920, .height = 1080}, OwnEverything);
        game.TimeOpenings(state, Openings, open, opened, "the window was not filled");
    }
}

void HeroHub(benchmark::State& state) {
    TimeOpenings(state, UIManager::ShowHeroWindow, [] {
        const auto window = HeroWindowScript::instance;
        return window && window->heroGrid->GridItems().size() == HeroManager::AllHeroes().size() &&
               !HeroManager::AllHeroes().empty();
    });
}

void Hatch(benchmark::State& state) {
    TimeOpenings(
        state, [] { UIManager::ShowTrainTroopsWindow(false); },
        [] {
            const auto window = BarracksWindowScript::instance;
            return window && !window->QueueItems().empty();
        });
}

} // namespace

BENCHMARK(HeroHub)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Hatch)->Iterations(1)->Unit(benchmark::kMillisecond);
