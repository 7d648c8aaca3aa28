/*
 * Holds the texts and pictures of the help topics in one constant table, and finds a topic's entry
 * by searching it from the top. The entries name buildings, troops and icons only by id or key;
 * the cards that show them do the drawing.
 */
#include "hud/help/StepSets.h"

#include "core/Constants.h"

namespace {

using namespace Constants;
using Topic = Common::StepSets;

constexpr int Ko = 1;
constexpr int Pip = 2;

// The reading card that several topics share. Changing it here changes it in all of them.
constexpr Step Read(const char* directions) {
    return {.directions = directions, .button = "read", .tap = true};
}

// The title is also the end of the screen name reported to analytics, as in "Help_Your Mission",
// so rewording it changes that name too. Amounts such as "one hour" and "Five right answers" are
// plain text and have to be kept in step with the game's rules by hand. The first step of each
// topic is a named Step or a call to Read; keep that form, since plain braces there could be taken
// for the list around the steps.
constexpr std::pair<Topic, StepSet> Topics[] = {
    {Topic::OverallGoal,
     {"Your Mission",
      {Read("Read stories and answer questions"),
       {.directions = "Right answers make your haven grow", .building = ZodevTreeId, .bubble = "right"},
       {.directions = "Build the grandest haven of all", .building = ViziduVuziId, .bubble = "crown"}}}},
    {Topic::Time,
     {"Moving Time",
      {Read("Time only moves when you read"),
       {.directions = "Each right answer is one hour", .icon = "hourglass", .bubble = "right"},
       {.directions = "Then builders build and coins grow", .troop = builderId, .bubble = "zodev"}}}},
    {Topic::CollectZodev,
     {"Collecting Zodev",
      {Read("Read and answer questions"),
       {.directions = "Coins grow. Tap the tree!", .building = ZodevTreeId, .bubble = "zodev", .tap = true},
       {.directions = "Your storage keeps them safe", .building = ZodevStorageId}}}},
    {Topic::CollectRidi,
     {"Collecting Ridiravurev",
      {Read("Read and answer questions"),
       {.directions = "The well fills. Tap it!", .building = RidiravurevWellId, .bubble = "ridiravurev", .tap = true},
       {.directions = "Your tank keeps every drop", .building = RidiravurevTankId}}}},
    {Topic::BuildBuildings,
     {"Building",
      {Step{.directions = "Pick a building in the shop", .button = "shop", .tap = true},
       {.directions = "Drag it to a spot and tap Build", .building = TaleWeaverId, .bubble = "move", .tap = true},
       Read("Answer questions to finish it")}}},
    {Topic::UpgradeBuildings,
     {"Upgrading",
      {Step{.directions = "Tap a building", .building = ViziduVuziId, .tap = true},
       {.directions = "Tap Upgrade to make it better", .button = "upgrade", .tap = true},
       Read("Answer questions to finish it")}}},
    {Topic::TrainTroops,
     {"Training Figments",
      {Step{.directions = "Figments come from your Hatch", .building = HatchId, .bubble = "figment"},
       {.directions = "They cost Ridiravurev to train", .troop = Ko, .bubble = "ridiravurev"},
       {.directions = "Read, and they hop into the pool", .building = FigmentPoolId, .bubble = "book"}}}},
    {Topic::Challenge,
     {"Challenges",
      {Step{.directions = "Five right answers earn a challenge", .icon = "challenge", .bubble = "book"},
       {.directions = "Send your figments to another haven", .troop = Pip, .bubble = "sword"},
       {.directions = "Win stars, shards and treasure", .icon = "star", .bubble = "shard"}}}},
    {Topic::Reward,
     {"Rewards",
      {Step{.directions = "Get five answers right in a row", .icon = "flame", .bubble = "right"},
       {.directions = "Pick a chest to open", .icon = "chest", .tap = true},
       {.directions = "Find your prize in Rewards", .button = "rewards", .tap = true}}}},
    {Topic::Vevada,
     {"Vevada",
      {Step{.directions = "Vevada is a rare light from the sky", .icon = "aurora"},
       {.directions = "It can hide in reward boxes", .icon = "chest-open", .bubble = "aurora"},
       {.directions = "At home it turns into VUviro", .icon = "vuviro", .bubble = "swap"}}}},
    {Topic::RAroz,
     {"VUviro",
      {Read("Get five answers right in a row"),
       {.directions = "You win a chest with VUviro inside", .icon = "chest-open", .bubble = "vuviro"},
       {.directions = "Spend them on boosts and treasures", .button = "shop", .bubble = "boost"}}}},
    {Topic::Shield,
     {"Your Shield",
      {Step{.directions = "Other players can challenge you", .building = GrumbolId, .bubble = "challenge"},
       {.directions = "A shield keeps your shards safe", .icon = "shield", .bubble = "shard"},
       {.directions = "It lasts for a while, then fades", .icon = "hourglass", .bubble = "shield"}}}},
};

} // namespace

// The result points into the constant table, so it stays valid for the whole run and must not be
// freed. Null means that the topic has no entry, and the caller has to handle it.
const StepSet* FindStepSet(Common::StepSets set) {
    // Bound by reference on purpose: with a copy, the returned address would be that of a local
    // variable that is gone after the return.
    for (const auto& [topic, steps] : Topics)
        if (topic == set) return &steps;
    return nullptr;
}
