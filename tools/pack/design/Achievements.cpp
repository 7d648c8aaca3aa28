// The achievements: what the game notices a child doing, and pays for once.

#include "pack/design/Design.h"

#include "engine/text/Strings.h"

namespace pack {
namespace {

// Divides the ids: the tutorial's records have ids from 1001 up, the others have lower ones.
constexpr int FirstTutorialId = 1001;
constexpr int TutorialCount = 7;
constexpr std::string_view Fields =
    "id name description isTutorial action countRequired itemId itemType assetId asset expectedResource priority "
    "assetPosX assetPosY vevada";
// The order is part of the output: Expand writes a name's position, so BUILDBUILDING goes out as
// 3. Moving a name changes the meaning of every number after it.
constexpr std::array Actions{"COLLECTRESOURCE", "UPGRADEBUILDING", "EARNSHARDS",    "BUILDBUILDING",
                             "TRAINTROOP",      "QUEUETROOP",      "ANSWERQUESTION"};
// Troop has to stay at 1 and Building at 2, because Expand compares with those numbers.
constexpr std::array Categories{"Avatar", "Troop", "Building", "Consumable", "World", "LootBox", "None", "Pet"};
// None has to stay first, since Expand takes 0 to mean that no resource was named.
constexpr std::array Resources{"None", "Gold", "Elixir"};

// Finds the position of a name in one of the lists above and refuses any other value. A value that
// is not a string is looked up as an empty text, which none of the lists holds, so it is refused
// in the same way.
template <std::size_t N>
int IndexOf(const std::array<const char*, N>& names, const Json& value, const char* field) {
    const auto found = std::ranges::find(names, value.is_string() ? value.get<std::string>() : "",
                                         [](const char* name) { return std::string(name); });
    Require(found != names.end(), "{} cannot be {}", field, value.dump());
    return static_cast<int>(found - names.begin());
}

/// Checks one record against the catalogues, and writes its enumerations as numbers.
Json Expand(const Design& design, Json achievement) {
    RequireKnownFields(achievement, Fields);
    Require(!StringField(achievement, "name").empty() && !StringField(achievement, "description").empty(),
            "an achievement needs a name and a description");
    // Kept as text, because the next line overwrites the field with its number and the conditions
    // below go by name.
    const std::string action = StringField(achievement, "action");
    achievement["action"] = IndexOf(Actions, achievement["action"], "action");
    // A record without this field counts as `None`, which is written as 6 here but as 0 for the
    // resource.
    achievement["itemType"] = IndexOf(Categories, achievement.value("itemType", Json("None")), "itemType");
    achievement["expectedResource"] =
        IndexOf(Resources, achievement.value("expectedResource", Json("None")), "expectedResource");

    const bool aboutBuilding = action == "BUILDBUILDING" || action == "UPGRADEBUILDING";
    const bool aboutTroop = action == "TRAINTROOP" || action == "QUEUETROOP";
    // The records found here and in the next line are dropped; the look-ups only check that itemId
    // names a building or a troop.
    if (aboutBuilding) design.Building(IntField(achievement, "itemId"));
    if (aboutTroop) FindRecord(design.troops, "id", IntField(achievement, "itemId"));
    if (action == "COLLECTRESOURCE") Require(achievement["expectedResource"] != 0, "it needs an expectedResource");
    // Troop actions and COLLECTRESOURCE may go without a count; the other four may not.
    if (!aboutTroop && action != "COLLECTRESOURCE")
        Require(IntField(achievement, "countRequired") > 0, "countRequired must be above 0");

    // Without a picture of its own, an achievement is drawn as the troop or building that assetId
    // names, so that one must exist.
    if (StringField(achievement, "asset").empty()) {
        const int kind = achievement["itemType"];
        Require(kind == 1 || kind == 2, "it needs an asset, or a Troop or Building to draw");
        if (kind == 1) FindRecord(design.troops, "id", IntField(achievement, "assetId"));
        if (kind == 2) design.Building(IntField(achievement, "assetId"));
    }
    return achievement;
}

} // namespace

void LoadAchievements(Design& design, const fs::path& folder) {
    Json source = ReadSource(folder / "achievements.jsonc");
    // Shared by both lists, so an id cannot be used once in each.
    std::set<int> ids;
    for (const char* list : {"achievements", "tutorial"}) {
        Json& expanded = design.achievements[list] = Json::array();
        for (const Json& record : source.at(list)) {
            Within(StringField(record, "name", "an achievement with no name"), [&] {
                const int id = IntField(record, "id");
                const bool tutorial = std::string_view(list) == "tutorial";
                Require(ids.insert(id).second, "the id {} is taken", id);
                // Compares two yes-or-no answers and so refuses both mistakes: 1001 among the
                // ordinary achievements and 1000 in the tutorial.
                Require(tutorial == (id >= FirstTutorialId), "ids from {} are the tutorial's", FirstTutorialId);
                expanded.push_back(Expand(design, record));
            });
        }
    }
    Require(std::ssize(design.achievements["tutorial"]) == TutorialCount, "the tutorial has {} achievements",
            TutorialCount);
    Require(ids.contains(FirstTutorialId + TutorialCount - 1), "the tutorial's ids run from {}", FirstTutorialId);
}

} // namespace pack
