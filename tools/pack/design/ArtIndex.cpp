/*
 * Compares the design with what the art compiler wrote and gathers a message for each record whose
 * art falls short. Missing hands the records of each list to the check for their kind, and most of
 * these end in CheckRig, which looks up a bundle and its animations and skins in index.json;
 * CheckAsset first finds the configuration in assets.json. A check throws at its first gap, and
 * Missing catches that and goes on with the next record. Both files are read once, in the
 * constructor, and do not change afterwards.
 */
#include "pack/design/ArtIndex.h"

#include "engine/text/Strings.h"

namespace pack {
namespace {

// Both ends are included: ("attack ", 10, 18) gives nine names, from `attack 10` to `attack 18`.
// When `last` is below `first` the list is empty.
std::vector<std::string> Numbered(std::string_view prefix, int first, int last) {
    std::vector<std::string> names;
    for (int number = first; number <= last; ++number) names.push_back(fmt::format("{}{}", prefix, number));
    return names;
}

// What a building's rig must be able to play, by its keyBuildingType. The names are compared
// letter for letter with those in the rig, so their spelling here must follow the drawings,
// `dissapear` included.
const std::map<std::string, std::vector<std::string>> AnimationsByKind = {
    {"Storage", {"empty", "shallow", "medium", "full"}},
    {"Range", {"attack-left", "attack-right"}},
    {"Trap", {"attack"}},
    {"HeroHub", {"noti idle"}},
    {"RewardBox", {"intro", "open", "locked", "dissapear"}},
};

// Skins that single buildings need, by id: number 46 must have the skins `1` to `8`.
const std::map<int, std::vector<std::string>> SkinsById = {
    {7666, Numbered("", 0, 3)},
    {46, Numbered("", 1, 8)},
    {47, Numbered("", 1, 2)},
};

// A key that is not in the table is no error; it means that nothing special is needed. The result
// is a copy, which CheckBuilding can extend without changing the table.
template <class Table, class Key>
std::vector<std::string> Lookup(const Table& table, const Key& key) {
    return table.contains(key) ? table.at(key) : std::vector<std::string>{};
}

} // namespace

ArtIndex::ArtIndex(const fs::path& folder)
    : configs(ReadSource(folder / "assets.json")), bundles(ReadSource(folder / "index.json")) {}

// Takes the first match. The pointer leads into `configs`, so it lasts no longer than this index.
const Json* ArtIndex::Config(const std::string& type, int id, const std::string& look) const {
    for (const Json& config : configs)
        if (config.at("id") == id && config.at("type") == type && config.at("skinId") == look) return &config;
    return nullptr;
}

// With empty lists this asks only that the bundle exists; its animations and skins are read only
// when a name is wanted.
void ArtIndex::CheckRig(const std::string& bundle, const Names& animations, const Names& skins) const {
    const Json& rig = Field(bundles, bundle);
    Require(!rig.is_null(), "there is no art \"{}\"", bundle);
    for (const auto& [kind, needed] : {std::pair{"animations", &animations}, {"skins", &skins}})
        for (const std::string& name : *needed)
            Require(std::ranges::count(rig.at(kind).get<Names>(), name) > 0, "\"{}\" is not among the {} of {}", name,
                    kind, bundle);
}

void ArtIndex::CheckAsset(const std::string& type, int id, const std::string& look, const Names& animations,
                          const Names& skins) const {
    const Json* config = Config(type, id, look);
    Require(config != nullptr, "there is no art for {} {} in the look \"{}\"", type, id, look);
    CheckRig(type + "/" + StringField(*config, "path"), animations, skins);
    // Each level has a bundle of its own, such as `buildingskel/46/2/down` for the path `2`, and
    // it needs the same animations and skins as the main one.
    for (const Json& level : config->at("levels"))
        CheckRig(fmt::format("{}skel/{}/{}/down", type, id, StringField(level, "path")), animations, skins);
    // Only these two types must also have a back view, with the same animations and skins.
    if (type != "troop" && type != "avatartext") return;

    Require(BoolField(*config, "hasUpAnimation"), "needs a back view");
    Require(type != "troop" || Contains(StringField(*config, "assetId"), "down"), "its asset id must hold \"down\"");
    CheckRig(type + "/" + StringField(*config, "upPath"), animations, skins);
}

// The avatar is put together from three parts, each with a front and a back rig, so an animation
// must be present in all six.
void ArtIndex::CheckAvatarRigs(const Names& animations) const {
    for (const char* part : {"head", "body", "arm"})
        for (const char* view : {"", "-up"}) CheckRig(fmt::format("avatar/{}{}", part, view), animations);
}

void ArtIndex::CheckBuilding(const Json& building) const {
    const int id = building.at("id");
    Names animations = Lookup(AnimationsByKind, StringField(building, "keyBuildingType"));
    // A defence that fights both ways loops one pose for the shot and another for the stamp at its feet.
    if (StringField(Field(building, "defenseConfig"), "damageType") == "SingleAndSplash")
        animations.insert(animations.end(), {"attack", "close-attack"});
    CheckAsset("building", id, "default", animations, Lookup(SkinsById, id));
    // CheckAsset has just refused a building without a configuration, so the pointer cannot be
    // null here.
    const Json& stages = Config("building", id, "default")->at("levels");
    // A building of two levels needs two stages, one of ten levels needs three, and one of a
    // single level may have none.
    Require(std::ssize(stages) >= std::min(3, LevelCount(building)) || LevelCount(building) == 1,
            "needs three stages of art");
    // A last stage that begins at level 9 would never be seen on a building of 8 levels.
    Require(stages.empty() || stages.back().at("level") <= LevelCount(building), "never reaches its last stage of art");
    for (const Json* name : {&Field(building, "SplashTile"), &Field(Field(building, "defenseConfig"), "bulletsprite")})
        if (name->is_string()) CheckRig(*name, {});
}

void ArtIndex::CheckTroop(const Json& troop) const {
    const int id = troop.at("id");
    // Stands before the return below, so that the projectiles of avatar troops are checked too.
    if (HasField(troop, "ProjectilePrefab")) CheckRig("projectiles/" + StringField(troop, "ProjectilePrefab"), {});
    if (BoolField(troop, "isAvatar") || id == HeroTroopId) return;
    const Names animations =
        troop.at("troopType") == "Builder" ? Names{"walk", "build", "build-idle"} : Names{"walk", "attack"};
    CheckAsset("troop", id, "default", animations);
    // Each evolution is a look named by its number: with two of them the troop needs `default`,
    // `1` and `2`.
    for (const std::string& stage : Numbered("", 1, IntField(troop, "numberOfEvolutions")))
        CheckAsset("troop", id, stage, animations);
}

void ArtIndex::CheckHero(const Json& hero) const {
    // The id decides what is needed. Heroes below AvatarHeroId need their own drawing, the one
    // equal to it needs the avatar's rigs, and those above it, where AddPet looks up the pets, are
    // checked for their spell alone.
    if (hero.at("id") < AvatarHeroId) CheckAsset("avatartext", hero.at("id"), "default", {});
    if (const std::string spell = StringField(hero, "spellType", "None"); spell != "None") {
        CheckRig("effects/spell-drop", {"drop", "LV-2"}, Numbered("", 0, 3));
        CheckRig("effects/spell-" + ToLower(spell), {"burst"});
    }
    if (hero.at("id") != AvatarHeroId) return;
    CheckAvatarRigs({"walk", "flying-idle", "flying-walk"});
    CheckAvatarRigs(Numbered("attack ", 10, 18));
    CheckAvatarRigs(Numbered("spell-cast ", 1, 3));
}

void ArtIndex::CheckReward(const Json& reward) const {
    const Json& type = reward.at("type");
    const int id = reward.at("id");
    // A World reward with the id 0 is let through without a drawing.
    if (type == "World" && id != 0) CheckAsset("world", id, "default", {});
    // All chests share one bundle, and the reward's id is the name of the skin.
    if (type == "LootBox") CheckRig("rewards/chest", {"intro", "opened"}, {std::to_string(id)});
    if (type == "SpineSkin") CheckAsset(ToLower(StringField(reward, "category")), id, reward.at("spineSkin"), {});
    // These play on the avatar, so their animation must be in all of its rigs.
    if (type == "Dance" || type == "Power") {
        Require(HasField(reward, "assetConfig"), "there is no asset configuration for it");
        CheckAvatarRigs({StringField(reward.at("assetConfig"), "assetId")});
    }
}

void ArtIndex::CheckAchievement(const Json& achievement) const {
    // One without an asset is drawn as a troop or building, which LoadAchievements has looked up.
    if (const std::string asset = StringField(achievement, "asset"); !asset.empty())
        CheckRig("achievements/" + asset, {});
}

std::vector<std::string> ArtIndex::Missing(const Design& design) const {
    Names missing;
    const auto check = [&](const Json& records, void (ArtIndex::*checkOne)(const Json&) const) {
        // Each record is tried by itself, so a gap ends only that record's check. It adds one line
        // at most, and a second gap in the same record shows up once the first is filled.
        for (const Json& record : records) {
            try {
                ForEachRecord(Json::array({record}), [&](const Json& one) { (this->*checkOne)(one); });
            } catch (const ContentError& error) {
                missing.push_back(error.what());
            }
        }
    };
    check(design.buildings, &ArtIndex::CheckBuilding);
    check(design.troops, &ArtIndex::CheckTroop);
    for (const char* list : {"achievements", "tutorial"})
        check(design.achievements.at(list), &ArtIndex::CheckAchievement);
    check(design.heroes, &ArtIndex::CheckHero);
    check(design.rewards, &ArtIndex::CheckReward);
    return missing;
}

} // namespace pack
