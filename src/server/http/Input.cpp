/*
 * Client JSON is parsed here and read one member at a time. Both parsers throw a `Refusal` for the
 * whole document, while the typed readers go through `Has` and end in `RefuseMember`, so a value
 * they return has already been checked. `HasShape` instead compares a whole document with an
 * example and leaves the refusal to its caller.
 */
#include "server/http/Input.h"

#include "engine/json/Marks.h"
#include "engine/text/Numbers.h"
#include "engine/text/Strings.h"
#include "engine/text/Utf8.h"

namespace server {
namespace {

/// Copying and writing a document recurse, so its depth is bounded before it is parsed.
constexpr int MaxDepth = 24;

bool IsWhole(const Json& value, std::int64_t min, std::int64_t max) {
    if (!value.is_number_integer()) return false;
    if (value.is_number_unsigned() && !std::in_range<std::int64_t>(value.get<std::uint64_t>())) return false;
    const auto number = value.get<std::int64_t>();
    return min <= number && number <= max;
}

// The reference points into `object`, so it must not outlive it. The `Has` test comes first
// because a const `[]` may not be used on a missing name.
const Json& ReadMember(const Json& object, const char* name, Json::value_t type) {
    if (!Has(object, name) || object[name].type() != type) RefuseMember(name);
    return object[name];
}

bool MembersHaveShape(const Json& object, const Json& example) {
    const auto anyName = example.find("*");
    for (auto member = object.begin(); member != object.end(); ++member) {
        const auto shape = anyName != example.end() ? anyName : example.find(member.key());
        if (shape == example.end()) continue;
        // Null passes only where the example holds a text or an object. A null inside a list gets
        // no such allowance, as its items go straight to `HasShape`.
        if (member->is_null() ? !shape->is_string() && !shape->is_object() : !HasShape(*member, *shape)) return false;
    }
    return true;
}

} // namespace

void RefuseMember(std::string_view name) {
    throw Refusal(Status::BadRequest, fmt::format("\"{}\" is missing or not valid.", name));
}

void RequireUtf8(std::string_view text, std::string_view name) {
    if (ValidUtf8(text) != text) throw Refusal(Status::BadRequest, fmt::format("The {} is not UTF-8 text.", name));
}

Json ParseJson(std::string_view text) {
    if (JsonDepth(text) > MaxDepth) throw Refusal(Status::BadRequest, "The request is nested too deeply.");
    Json document = Json::parse(text, nullptr, false);
    // A failed parse yields a discarded value instead of throwing, and that is not structured
    // either, so this one test refuses both broken text and a bare value such as 5.
    if (!document.is_structured()) throw Refusal(Status::BadRequest, "The request is not a JSON document.");
    return document;
}

Json ParseObject(std::string_view text) {
    Json document = ParseJson(text);
    if (!document.is_object()) throw Refusal(Status::BadRequest, "The request is not a JSON object.");
    return document;
}

std::string RawMember(std::string_view object, std::string_view name) {
    const std::string wanted = fmt::format("\"{}\"", name);
    std::string key;
    std::string value;
    std::size_t start = 0;
    ForEachJsonMark(object, [&](std::size_t position, int depth) {
        // Marks inside nested values leave `start` alone, so in {"a":[1,2],"b":3} the value of "a"
        // comes out whole as [1,2]. If a name occurs twice, the last value wins.
        if (depth != 1) return;
        const std::string piece = Trim(object.substr(start, position - start));
        if (object[position] == ':') {
            key = piece;
        } else if (key == wanted) {
            value = piece;
        }
        start = position + 1;
    });
    return value;
}

bool Has(const Json& object, const char* name) {
    return object.contains(name) && !object[name].is_null();
}

const Json& ReadObject(const Json& object, const char* name) {
    return ReadMember(object, name, Json::value_t::object);
}

const Json& ReadList(const Json& object, const char* name) {
    return ReadMember(object, name, Json::value_t::array);
}

std::string ReadText(const Json& object, const char* name, std::size_t maxBytes) {
    std::string text = ReadMember(object, name, Json::value_t::string);
    // The limit counts bytes, not characters, and a text of exactly `maxBytes` is accepted.
    if (text.size() > maxBytes) RefuseMember(name);
    return text;
}

std::string ReadOptionalText(const Json& object, const char* name) {
    return Has(object, name) ? ReadText(object, name) : "";
}

int ReadInt(const Json& object, const char* name, int min, int max) {
    if (!Has(object, name) || !IsWhole(object[name], min, max)) RefuseMember(name);
    return object[name];
}

int ReadId(const Json& object, const char* name) {
    if (!Has(object, name) || !object[name].is_string()) return ReadInt(object, name);
    const auto id = ParseInt(ReadText(object, name));
    if (!id) RefuseMember(name);
    return *id;
}

bool ReadFlag(const Json& object, const char* name) {
    // A member that is present but not a boolean is refused, not read as false.
    return Has(object, name) && ReadMember(object, name, Json::value_t::boolean).get<bool>();
}

bool HasShape(const Json& value, const Json& example) {
    if (example.is_object()) return value.is_object() && MembersHaveShape(value, example);
    if (example.is_array()) {
        return value.is_array() &&
               std::all_of(value.begin(), value.end(), [&](const Json& item) { return HasShape(item, example[0]); });
    }
    if (example.is_number_float()) return value.is_number();
    // The example's own number picks the range: 0 admits 2147483647 but not 2147483648, whereas
    // 3000000000 admits the signed 64-bit range.
    if (IsWhole(example, MinInt, MaxInt)) return IsWhole(value, MinInt, MaxInt);
    if (example.is_number()) return IsWhole(value, INT64_MIN, INT64_MAX);
    return value.type() == example.type();
}

int AddTo(Json& counter, int amount) {
    // The sum is formed in 64 bits, so 2147483647 plus 1 is clamped to 2147483647 instead of
    // overflowing an int.
    return counter = std::clamp<std::int64_t>(counter.get<std::int64_t>() + amount, MinInt, MaxInt);
}

} // namespace server
