/*
 * Reads source files into complete records, looks records up, and converts them to the form that
 * is sent. ReadRecords fills each record from the defaults or from an earlier record, then lets
 * the caller's expander work on it and notes the file it came from. ForEachRecord uses that note
 * to name the place of a record, and ToWire removes it again.
 */
#include "pack/design/Records.h"

#include "engine/text/Strings.h"

#include <algorithm>
#include <map>

namespace pack {
namespace {

// A name's position in a list is its number on the wire, so a name put in the middle renumbers all
// that follow. "None" is not 0 in every list.
constexpr std::string_view Resources = "None Gold Elixir GoldAndElixir Vevada RAroz";
constexpr std::string_view Locations = "None Ground Air GroundAndAir";

/// By field, the names of its values from 0 up.
const std::map<std::string, std::string_view> Enumerations = {
    {"resource", Resources},
    {"costResource", Resources},
    {"ResourceCost", Resources},
    {"targetType", Locations},
    {"troopTypeTargeted", Locations},
    {"keyBuildingType", "None TownHall BuildingHut Mine Storage Barracks Lab Camp Wall Trap Range Decoration Hub "
                        "RewardBox ClanBuilding Obstacle HeroHub"},
    {"buildingType", "None Defenses Resources Army Decorations Avatar Skin Obstacle"},
    {"helpSet", "CollectZodev CollectRidi TrainTroops BuildBuildings UpgradeBuildings UpgradeTroops Challenge Time "
                "OverallGoal Reward Vevada NONE RAroz Shield"},
    {"troopType", "None Builder Range Melee Splash Kamikaze"},
    {"damageType", "None SingleTarget Splash SingleAndSplash"},
    {"heroType", "Balanced Guardian Mage Sweeper Pet"},
    {"spellType", "Lightning Fire Freeze Rage None"},
    {"itemType", "Heads Costumes Dances Messages None Powers"},
    {"timeRange", "Daily Weekly Seasonly"},
    {"category", "Avatar Troop Building Consumable World LootBox None Pet"},
    {"type", "Alt Message Dance Head Costume NumAttack NumTroops ResourcePercent SpineSkin NumVevada World Power "
             "LootBox DecorationConsumable Unlock Skill None PetXP SeasonAmulets NumRAroz Pet WickAvatar"},
};

std::string PlaceOf(const std::string& file, const Json& record) {
    return fmt::format("{}: {}", file, StringField(record, "name", "a record with no name"));
}

} // namespace

Json ReadSource(const fs::path& path) {
    // The last two arguments make a syntax error throw and let the sources contain comments.
    return Json::parse(ReadFile(path), nullptr, true, true);
}

Json ReadRecords(const Json& source, const std::string& file, const std::function<void(Json&)>& expand) {
    // Records are all merged before the first is expanded. Expanders remove fields such as
    // "levels", and a record based on an expanded one would lack them.
    Json records = Json::array();
    for (Json written : source.at("list")) {
        Within(StringField(written, "name"), [&] {
            // Taken out first, so that the merge does not copy it into the record.
            const Json like = Take(written, "like");
            // The search covers only records merged so far, so a record must stand below the one
            // it is like.
            Json record = like.is_null() ? source.at("defaults") : FindRecord(records, "id", like);
            // Objects merge field by field, arrays are replaced whole, and a null removes an
            // inherited field.
            record.merge_patch(written);
            records.push_back(record);
        });
    }
    for (Json& record : records) {
        Within(StringField(record, "name"), [&] {
            expand(record);
            // Set after the expander, whose check for known fields would refuse it.
            record["source"] = file;
        });
    }
    return records;
}

void ForEachRecord(const Json& records, const std::function<void(const Json&)>& work) {
    for (const Json& record : records) Within(PlaceOf(StringField(record, "source"), record), [&] { work(record); });
}

// Catches misspelt fields, which would otherwise go unnoticed. A null record has no fields and
// passes.
void RequireKnownFields(const Json& record, std::string_view known) {
    const auto names = Split(known, ' ');
    for (const auto& member : record.items())
        Require(std::ranges::count(names, member.key()) > 0, "unknown field \"{}\"", member.key());
}

// Returns the first match, as a reference that is good only while the list is unchanged.
const Json& FindRecord(const Json& records, const char* key, const Json& value) {
    for (const Json& record : records)
        if (Field(record, key) == value) return record;
    Refuse("nothing has the {} {}", key, value.dump());
}

Json Take(Json& record, const char* key) {
    // Copied before the erase, which destroys the original.
    Json value = Field(record, key);
    record.erase(key);
    return value;
}

Json ToWire(Json tree) {
    if (!tree.is_structured()) return tree;
    if (tree.is_object()) tree.erase("source");
    // In an array the key is the index, which matches no enumeration, so names that stand directly
    // in a list stay text.
    for (const auto& member : tree.items()) {
        Json& value = member.value();
        const auto enumeration = Enumerations.find(member.key());
        // Values that are already numbers are left as they are.
        if (enumeration != Enumerations.end() && value.is_string()) {
            const auto names = Split(enumeration->second, ' ');
            const auto name = std::ranges::find(names, value.get<std::string>());
            Require(name != names.end(), "{} cannot be {}", member.key(), value.dump());
            // "Elixir" as a resource becomes 2, and "Mage" as a heroType becomes 2 as well.
            value = name - names.begin();
        } else if (member.key() != "assetConfig") {
            // An assetConfig is not entered, so names and a "source" inside it are kept.
            value = ToWire(std::move(value));
        }
    }
    return tree;
}

} // namespace pack
