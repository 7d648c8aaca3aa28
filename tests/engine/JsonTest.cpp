/*
 * Checks how records described by JSON_FIELDS are read from and written to JSON text. Garden, with
 * its base Stored, covers the field types in both styles: the typed one refuses a misfit and
 * writes nulls, while the flat one keeps the default and writes empty values or leaves the field
 * out. The last test reads a JSON tree without a record, where a misfit gives the fallback.
 */
#include "engine/json/Records.h"

#include <gmock/gmock.h>

#include <array>
#include <map>

namespace json_test {

enum class Tool { Spade, Rake, Hoe };
BOOST_DESCRIBE_ENUM(Tool, Spade, Rake, Hoe)

enum class Weather { Sun, Rain };
BOOST_DESCRIBE_ENUM(Weather, Sun, Rain)

struct Stored {
    std::string id = "new";

    static constexpr WireName WireNames[] = {{"id", "_id"}};
    JSON_FIELDS(Stored, id)
};

// The defaults differ from zero and from the values in the round trip, so a field that was
// skipped, zeroed or really read can be told apart.
struct Garden : Stored {
    struct Bed {
        int rows = 2;
        std::vector<Bed> beds;
        JSON_FIELDS(Bed, rows, beds)
    };

    int size = 5;
    float shade = 0.1f;
    bool open = true;
    Tool tool = Tool::Rake;
    Weather weather = Weather::Rain;
    std::optional<std::string> name;
    std::optional<std::vector<int>> seeds;
    std::shared_ptr<Bed> bed;
    OrderedMap<std::string, int> crops;
    std::map<int, bool> gates;
    // Three states: the key is absent (outer empty), the key is null (outer set, inner empty), or
    // it holds a number.
    Omissible<std::optional<int>> well;
    Json notes;
    JSON_FIELDS_WITH_BASE(Garden, Stored, size, shade, open, tool, weather, name, seeds, bed, crops, gates, well, notes)
};

struct Diary {
    DateTime day;
    std::array<int, 2> corner{};
    std::vector<bool> watered;
    JSON_FIELDS(Diary, day, corner, watered)
};

} // namespace json_test

// Makes Weather travel as "Sun" or "Rain", while Tool travels as its number, Hoe as 2. The
// specialisation has to stand before the first use that would instantiate the general template.
template <>
inline constexpr bool WrittenByName<json_test::Weather> = true;

using namespace json_test;

TEST(Records, RoundTripInDeclaredOrder) {
    const std::string garden =
        R"({"_id":"g1","size":7,"shade":0.35,"open":false,"tool":2,"weather":"Sun","name":"","seeds":[3,1],)"
        R"("bed":{"rows":4,"beds":[{"rows":1,"beds":[]}]},"crops":{"pea":2,"bean":1},"gates":{"3":true},"well":9,)"
        R"("notes":{"z":[null],"a":1}})";
    EXPECT_EQ(WriteTyped(ReadTyped<Garden>(garden).value()), garden);
    EXPECT_EQ(WriteFlat(ReadFlat<Garden>(garden).value()), garden);

    const std::string diary = R"({"day":"2025-03-09T14:05:00.250Z","corner":[1,2],"watered":[true,false]})";
    EXPECT_EQ(WriteTyped(ReadTyped<Diary>(diary).value()), diary);
}

TEST(Records, TheStylesWriteMissingValuesDifferently) {
    // The float 0.1f has to come out as 0.1, not with the extra digits it gains when widened to
    // double.
    const std::string start = R"({"_id":"new","size":5,"shade":0.1,"open":true,"tool":1,"weather":"Rain",)";
    EXPECT_EQ(WriteTyped(Garden{}),
              start + R"("name":null,"seeds":null,"bed":null,"crops":{},"gates":{},"notes":null})");
    // The flat style turns an empty name into "" and empty seeds into [], and leaves out bed and
    // notes. The unset well is missing in both styles.
    EXPECT_EQ(WriteFlat(Garden{}), start + R"("name":"","seeds":[],"crops":{},"gates":{}})");
}

TEST(Records, AbsentNullAndEmptyStayApart) {
    EXPECT_FALSE(ReadTyped<Garden>("{}")->well.has_value());
    const Garden withNull = ReadTyped<Garden>(R"({"well":null,"seeds":null,"name":""})").value();
    EXPECT_TRUE(withNull.well.has_value() && !withNull.well->has_value());
    EXPECT_EQ(withNull.seeds, std::nullopt);
    EXPECT_EQ(withNull.name, "");
    EXPECT_TRUE(ToJson(withNull).at("well").is_null());
}

TEST(Records, AMisfitFailsATypedReadButNotAFlatOne) {
    // 3000000000 is above the largest int, 2147483647, and 1e300 is above the largest float.
    for (const std::string misfit : {R"("size":null)", R"("size":"big")", R"("size":3000000000)", R"("open":[])",
                                     R"("shade":1e300)", R"("tool":"Axe")", R"("seeds":{})", R"("bed":3)"}) {
        const std::string text = R"({"_id":"g1",)" + misfit + "}";
        EXPECT_FALSE(ReadTyped<Garden>(text)) << misfit;
        Garden expected;
        expected.id = "g1";
        // Only _id differs from the defaults here: the flat reader drops the misfit but keeps the
        // good field beside it. Comparing the written text covers the whole record.
        EXPECT_EQ(WriteTyped(ReadFlat<Garden>(text).value()), WriteTyped(expected)) << misfit;
    }
    std::string error;
    ReadText<Garden>(R"({"bed":{"rows":1.5}})", JsonStyle::Typed, &error);
    // The message names the path from the outside in, so a nested misfit can be found.
    EXPECT_THAT(error, testing::StartsWith("bed: rows: expected a whole number"));
}

TEST(Records, TheTypedReaderIgnoresCaseAndOnRequestNulls) {
    // With true as second argument a null leaves the default, so id stays "new"; without it the
    // null empties id. Numbers in quotes are taken as well: "8" gives 8.
    const Garden garden = ReadTyped<Garden>(R"({"SIZE":"8","tool":"hoe","open":null,"_id":null})", true).value();
    EXPECT_EQ(garden.size, 8);
    EXPECT_EQ(garden.tool, Tool::Hoe);
    EXPECT_TRUE(garden.open);
    EXPECT_EQ(garden.id, "new");
    EXPECT_EQ(ReadTyped<Garden>(R"({"_id":null})")->id, "");
    EXPECT_EQ(ReadFlat<Garden>(R"({"SIZE":8})")->size, 5);
}

TEST(Records, WhatIsNoObjectGivesNoRecord) {
    // This text is well formed but nested 100000 deep, which would exhaust the stack of a reader
    // that recursed without a limit.
    const std::string deep = R"({"notes":)" + std::string(100000, '[') + std::string(100000, ']') + "}";
    for (const std::string& text : std::vector<std::string>{"", "null", "[]", "7", "<html>{</html>", "{\"a\":", deep}) {
        EXPECT_FALSE(ReadFlat<Garden>(text)) << text.substr(0, 20);
        EXPECT_FALSE(ReadTyped<Garden>(text)) << text.substr(0, 20);
        EXPECT_EQ(ParseObject(text), Json::object());
    }
}

TEST(JsonTree, FieldsOfAnUnexpectedShapeGiveTheFallback) {
    const Json json = ParseJson(R"({"a":{"n":"12","f":2.9,"big":1e30},"list":[1]})");
    // Text that holds a number is converted, 2.9 is cut to 2, and 1e30 does not fit an int, so the
    // fallback -1 comes back.
    EXPECT_EQ(IntField(Field(json, "a"), "n"), 12);
    EXPECT_EQ(IntField(Field(json, "a"), "f"), 2);
    EXPECT_EQ(IntField(Field(json, "a"), "big", -1), -1);
    EXPECT_EQ(StringField(Field(json, "list"), "n", "none"), "none");
    EXPECT_EQ(ToText(Json("bad \xFF")), "\"bad \uFFFD\"");
}
