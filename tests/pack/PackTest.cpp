/*
 * Spoils copies of the real sources and checks that PackData refuses each with a reason that names
 * the file and the fault. Most tests hand a table of mistakes to ExpectRefused, which makes one
 * copy for each; faults that need several edits build their own copy. The last test reads the
 * packed output itself, so the real content must have been packed before it runs.
 */
#include "ContentCopy.h"
#include "engine/bundles/Bundle.h"
#include "pack/design/Records.h"

#include <gmock/gmock.h>

using namespace pack;
using namespace testing;

namespace {

// One edit that spoils a source: the first `from` in `file` becomes `to`, and the refusal must
// contain `reason`. The path is relative to the content folder, and the refusal must also start
// with it.
struct Mistake {
    const char* file;
    const char* from;
    const char* to;
    const char* reason;
};

void ExpectRefused(std::initializer_list<Mistake> mistakes) {
    for (const auto& [file, from, to, reason] : mistakes) {
        SCOPED_TRACE(to);
        // All copies of one process share a single folder, named after its process id. This one
        // must be destroyed before the next is made, or the next would find its files already
        // there.
        const ContentCopy copy;
        // Only the first match is replaced, so `from` has to hold enough text to pick out the
        // intended entry. A text that is not found fails the test, which also catches a table that
        // has fallen behind the sources.
        copy.Edit(copy.folders.content / file, from, to);
        EXPECT_THAT(Refusal([&] { PackData(copy.folders); }), AllOf(StartsWith(file), HasSubstr(reason)));
        // The copy starts without an output folder, so this shows that the refusal came before
        // anything was written.
        EXPECT_FALSE(fs::exists(copy.folders.output));
    }
}

TEST(Pack, RefusesBuildingsThatTheGameWouldTripOver) {
    const char* file = "buildings.jsonc";
    // Many edits go just one step past a limit, so that the limit itself is tested: a cost of 501
    // where at most 500 is allowed, or 121 build points where the source has 120. Others break a
    // list as a whole, such as three entries where ten are needed, or a last entry that falls from
    // 6 to 5.
    ExpectRefused({
        {file, "\"list\": [", "\"list\": [,", "parse error"},
        {file, "\"helpSet\"", "\"helpset\"", "unknown field \"helpset\""},
        {file, "\"Mine\"", "\"Quarry\"", "keyBuildingType cannot be \"Quarry\""},
        {file, "[2, 2, 3, 3, 4, 4, 5, 5, 6, 6]", "[2, 2, 3]", "Zodev Tree: maxAmountPerTownhallLvl needs 10"},
        {file, "[2, 2, 3, 3, 4, 4, 5, 5, 6, 6]", "[2, 2, 3, 3, 4, 4, 5, 5, 6, 5]", "never falls"},
        {file, "\"buildPoints\": [120, 600", "\"buildPoints\": [0, 600", "never completed"},
        {file, "\"hitPoints\": 0", "\"hitPoints\": 5", "a trap has 0 hit points"},
        {file, "\"attackSpeedSecs\": 0.5", "\"attackSpeedSecs\": 1.5", "within 1.5 seconds"},
        {file, "\"gridSize\": 4", "\"gridSize\": 4, \"resource\": \"Gold\"", "GoldAndElixir"},
        {file, "\"buildCost\": 50,", "\"buildCost\": 50, \"costResource\": \"Elixir\",", "obstacles cost gold"},
        {file, "\"coins\"", "\"jingle\"", "no sound \"jingle\""},
        {file, "\"buildCost\": 400,", "\"buildCost\": 501,", "at most 500"},
        {file, "\"name\": \"Figment Pool\"", "\"name\": \"Pond\"", "Figment Pool"},
        {file, "\"Story Ship\", \"gridSize\": 4", "\"Story Ship\", \"gridSize\": 6", "the size is 1 to 5"},
        {file, "\"RewardBox\", \"gridSize\": 1", "\"RewardBox\", \"gridSize\": 2", "a box has size 1"},
        {file, "[2, 2, 3, 3, 3, 4, 4, 4, 5, 5]", "[2, 2, 3, 3, 3, 4, 4, 4, 5, 6]", "one level for each hut"},
        {file, "\"showInShopVersion\": 1", "\"showInShopVersion\": 2", "the shop version is 1"},
        {file, "\"buildCost\": 400, \"buildPoints\": 120", "\"buildCost\": 400, \"buildPoints\": 121", "two answers"},
        {file, "\"productionRate\": {\"from\": 250", "\"productionRate\": {\"from\": 240", "at least 250 an hour"},
        {file, "\"productionRate\": {\"from\": 250", "\"productionRate\": {\"from\": 190", "two hours of production"},
    });
}

TEST(Pack, RefusesADeadEnd) {
    // Each of these values is well formed by itself and fails only against the rest of the design.
    // In the first, level 2 costs 3700 while the stores hold 3600, so no player could ever save up
    // for it.
    ExpectRefused({
        {"buildings.jsonc", "[0, 1000, 3500", "[0, 3700, 3500", "level 2 costs 3700, but only 3600 can be stored"},
        {"buildings.jsonc", "[1, 1, 2, 3, 4, 5, 6, 7, 8, 9]", "[1, 2, 2, 3, 4, 5, 6, 7, 8, 9]", "wait for itself"},
        {"troops.jsonc", "\"to\": 200000", "\"to\": 900000", "Ko: level 7 costs 900000"},
    });
    // A storage that cannot be paid for does not count towards what can be stored.
    const ContentCopy copy;
    // The storage now costs 1001, one more than the 1000 that can be kept without it, so its room
    // must not be counted. The next edit sets a price of 1200, which would fit into the usual 3600
    // but is out of reach with 1000.
    copy.Edit(copy.folders.content / "buildings.jsonc", "{\"from\": 250, \"to\": 150000}", "1001");
    copy.Edit(copy.folders.content / "buildings.jsonc", "[0, 1000, 3500", "[0, 1200, 3500");
    EXPECT_THAT(Refusal([&] { PackData(copy.folders); }), HasSubstr("costs 1200, but only 1000 can be stored"));
}

TEST(Pack, RefusesTroopsAndHeroesThatCouldNotFight) {
    // An empty replacement removes a field, as with splashRange. The three edits of "id": 9 break
    // three different rules: 10 would burrow, 6 clashes over costumes, and 8 is already taken.
    ExpectRefused({
        {"troops.jsonc", "\"movementSpeed\": 5", "\"movementSpeed\": 3", "Tumble: movementSpeed"},
        {"troops.jsonc", ", \"splashRange\": 2", "", "Fizz: needs splashRange"},
        {"troops.jsonc", "\"ink\", \"bulletSpeed\": 9", "\"ink\", \"bulletSpeed\": 2", "Blot: its projectile"},
        {"troops.jsonc", "\"from\": 20,", "\"from\": 26,", "Ko costs at most 25"},
        {"troops.jsonc", "\"trainTime\": 10,", "\"trainTime\": 61,", "Ko trains within one answer"},
        {"troops.jsonc", "\"trainTime\": 10,", "\"trainTime\": 10, \"housingSpace\": 2,", "ten of Ko must fit"},
        {"troops.jsonc", "\"ResourceCost\": \"Elixir\"", "\"ResourceCost\": \"Gold\"", "troops cost elixir"},
        {"pets.jsonc", "\"spellType\": \"None\"", "\"spellType\": \"Lightning\"", "only heroes cast"},
        {"pets.jsonc", "\"stories\": [", "\"stories\": [\"One too many.\",", "a story for each stage"},
        {"heroes.jsonc", "\"id\": 9,", "\"id\": 10,", "would burrow"},
        {"heroes.jsonc", "\"id\": 9,", "\"id\": 6,", "costumes 1 and 6"},
        {"heroes.jsonc", "\"id\": 9,", "\"id\": 8,", "used twice"},
    });
}

TEST(Pack, RefusesRewardsSeasonsAndBasesThatDoNotAddUp) {
    // Several cases are sums that no longer come out. The chances 80, 17, 2 and 0 make 99 and not
    // 100. With 655 gold the base has 5 left, so 650 are spent before the first challenge, which
    // costs 10. With 400 elixir it is 50 short, so its costs come to 450.
    ExpectRefused({
        {"rewards.jsonc", "\"name\": \"Pip Patch\"", "\"name\": \"Ko Crew\"", "used twice"},
        {"rewards.jsonc", "\"id\": 2, \"quantity\": 25", "\"id\": 1, \"quantity\": 25", "used twice"},
        {"rewards.jsonc", "\"NumRAroz\"", "\"NumVevada\"", "Vevada cannot be granted"},
        {"rewards.jsonc", "\"tier\": 1", "\"tier\": 5", "tiers are 0 to 4"},
        {"rewards.jsonc", "\"spineSkin\": \"8\"", "\"spineSkin\": \"ice-8\"", "cannot hold \"-\""},
        {"rewards.jsonc", "[50, 40,", "[50, 0,", "offered with no price"},
        {"rewards.jsonc", "[80, 17, 3, 0]", "[80, 17, 2, 0]", "do not add up to 100"},
        {"season.jsonc", "[8, ", "[3, ", "tier 2: amulets must rise"},
        {"season.jsonc", "\"Nimbus\"", "\"Nimbo\"", "\"Nimbo\""},
        {"season.jsonc", "lanterns.svg", "lamps.svg", "no picture"},
        {"bases/starter.jsonc", "HHHH", "HHH.", "does not fill"},
        {"bases/starter.jsonc", "\"Ko\": 5", "\"Ko\": 50", "does not fit"},
        {"bases/default.jsonc", "\"..", "\"b.", "more of item 2112 than its hall allows"},
        {"bases/default.jsonc", "\"............................................\",\n    \"..",
         "\"uu..........................................\",\n    \"uu",
         "the first Taleweaver is the player's to build"},
        // The row of (18, 18) follows the second row of the obstacle "66".
        {"bases/default.jsonc", "66....\",\n    \"...................", "66....\",\n    \"..................#",
         "(18, 18) must be free"},
        {"bases/default.jsonc", "\"gold\": 1000", "\"gold\": 655",
         "5 Zodev are left, and the first challenge costs 10"},
        {"bases/default.jsonc", "\"elixir\": 1000", "\"elixir\": 400", "cost 50 Ridiravurev more than it holds"},
    });
    // A new player's stores hold what the tutorial gives, and no more.
    {
        // The braces end this copy before the next one is made below, because both would use the
        // same folder.
        const ContentCopy copy;
        // More room is refused just as too little would be: the 2500 is an exact figure, and 100
        // more gold capacity already misses it.
        copy.Edit(copy.folders.content / "buildings.jsonc", "\"goldCapacity\": {\"from\": 1500",
                  "\"goldCapacity\": {\"from\": 1600");
        EXPECT_THAT(Refusal([&] { PackData(copy.folders); }),
                    AllOf(StartsWith("bases/default.jsonc"), HasSubstr("must store 2500 of each resource")));
    }
    // Amulets are what a tier is bought with, never what it pays.
    const ContentCopy copy;
    // The new reward goes into the list first, so that the season can name it. The refusal then
    // starts with season.jsonc, which shows that the reward is valid and that only its use in a
    // tier is wrong.
    copy.Edit(copy.folders.content / "rewards.jsonc", "\"consumables\": [",
              "\"consumables\": [{\"name\": \"Amulet Bag\", \"type\": \"SeasonAmulets\", \"id\": 1, \"tier\": 1},");
    copy.Edit(copy.folders.content / "season.jsonc", "\"Pouch of VUviro\"]", "\"Amulet Bag\"]");
    EXPECT_THAT(Refusal([&] { PackData(copy.folders); }),
                AllOf(StartsWith("season.jsonc"), HasSubstr("a tier cannot pay amulets")));
}

TEST(Pack, RefusesAnEntryWhoseArtIsMissing) {
    const ContentCopy copy;
    // Three pictures or animations vanish from one copy, and a single refusal must name them all.
    // Missing art is therefore gathered and not reported at the first gap. The edits touch the art
    // index, yet the message points to the source entries that need the art.
    copy.Edit(copy.folders.art / "index.json", "\"buildingskel/9074/8/down\"", "\"gone\"");
    copy.Edit(copy.folders.art / "index.json", "\"dance 3\"", "\"dance 33\"");
    copy.Edit(copy.folders.art / "index.json", "\"close-attack\"", "\"close\"");
    EXPECT_THAT(Refusal([&] { PackData(copy.folders); }),
                AllOf(HasSubstr("buildings.jsonc: Zodev Storage"), HasSubstr("avatar.jsonc: Twirl: \"dance 3\""),
                      HasSubstr("Puffcap: \"close-attack\"")));
}

TEST(Pack, ManifestVouchesForEveryBundleAndTheCataloguesAreInWireForm) {
    const fs::path root = BuildFolders().output / "bundles/Android";
    const auto manifest = BundleManifest::FromBundle(Bundle::Decode(ReadFile(root / "Android")).value()).value();
    // The manifest lies in the same folder as the bundles but does not list itself, hence the one
    // file more.
    EXPECT_EQ(manifest.hashes.size() + 1, FilesBelow(root).size());
    for (const auto& [name, hash] : manifest.hashes) EXPECT_EQ(BundleHash(ReadFile(root / name)), hash) << name;

    const Bundle catalogues = Bundle::Decode(ReadFile(root / "itemdata2")).value();
    const Json hall = ParseJson(catalogues.Find("ItemsCollection")->data).at("list").at(0);
    // The sources write such a field as a name, for example "Gold"; the packed item carries a
    // number. The field "source" is not passed on at all.
    EXPECT_EQ(hall.at("resource"), 3);
    EXPECT_FALSE(hall.contains("source"));
    EXPECT_EQ(ParseJson(catalogues.Find("TroopCollection")->data).at("list").at(0).at("spellType"), 4);
}

} // namespace
