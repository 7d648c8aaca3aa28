/*
 * Does the part of reading and writing that needs no templates: it checks plain values, finds
 * members by key and adds them. A value that does not fit throws JsonError through Expect(), and
 * ReadNested() decides by style whether the error travels on or ends there.
 */
#include "engine/json/Codec.h"

#include <fmt/format.h>

#include <cmath>

namespace json_detail {

void Expect(bool fits, const char* expected, const Json& found) {
    if (!fits) throw JsonError(fmt::format("expected {}, found {}", expected, found.type_name()));
}

std::int64_t ReadInteger(const Json& json, JsonStyle style, std::int64_t least, std::int64_t most) {
    const auto value = AsInteger(json);
    Expect(value && *value >= least && *value <= most, "a whole number in range", json);
    // Flat cuts a fraction off, so 3.7 reads as 3. The other styles refuse it, but take 3.0.
    Expect(style == JsonStyle::Flat || AsNumber(json) == static_cast<double>(*value), "a whole number", json);
    return *value;
}

double ReadNumber(const Json& json, double most) {
    const auto value = AsNumber(json);
    // NaN fails this comparison too, and is refused.
    Expect(value && std::abs(*value) <= most, "a number in range", json);
    return *value;
}

bool ReadBool(const Json& json) {
    const auto value = AsBool(json);
    Expect(value.has_value(), "true or false", json);
    return *value;
}

std::string ReadString(const Json& json) {
    auto value = AsString(json);
    Expect(value.has_value(), "a text", json);
    return std::move(*value);
}

DateTime ReadDateTime(const Json& json) {
    const auto value = ParseDateTime(ReadString(json));
    Expect(value.has_value(), "a date", json);
    return *value;
}

void ReadNested(const Json& json, std::string_view key, Target target, JsonStyle style) {
    try {
        target.read(json, target.address, style);
    } catch (const JsonError& error) {
        // Flat drops the error, so one bad member does not spoil the rest. Otherwise each level
        // puts its key in front, as in "clan: points: expected a whole number in range, found
        // string".
        if (style != JsonStyle::Flat) throw JsonError(fmt::format("{}: {}", key, error.what()));
    }
}

void ReadMember(const Json& object, std::string_view key, Target target, JsonStyle style) {
    const auto& members = object.get_ref<const Json::object_t&>();
    auto found = std::ranges::find_if(members, [&](const auto& member) { return member.first == key; });
    // An exact key wins over one that differs only in case. A member without a key keeps its
    // value.
    if (found == members.end() && style != JsonStyle::Flat) {
        found = std::ranges::find_if(members, [&](const auto& member) { return EqualsIgnoreCase(member.first, key); });
    }
    if (found == members.end() || (found->second.is_null() && style == JsonStyle::TypedIgnoringNulls)) return;
    ReadNested(found->second, key, target, style);
}

std::string_view KeyOf(std::string_view member, std::span<const WireName> names) {
    const auto found = std::ranges::find(names, member, &WireName::member);
    return found == names.end() ? member : found->key;
}

void AddMember(Json& object, std::string_view key, Json value) {
    // Growing an object copies its members with all they hold, so make room for a typical record at once.
    if (object.empty()) object.get_ref<Json::object_t&>().reserve(16);
    object[std::string(key)] = std::move(value);
}

} // namespace json_detail
