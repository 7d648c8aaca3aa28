/*
 * Parses and prints JSON and reads loosely typed values out of it. The As functions convert
 * between texts, numbers and booleans where that makes sense and otherwise return nothing; the
 * Field functions look a key up through Field() and turn that nothing into the caller's fallback.
 * Both parsers measure the depth before they build a tree.
 */
#include "engine/json/Json.h"

#include "engine/json/Marks.h"
#include "engine/text/Numbers.h"

#include <cmath>
#include <utility>

namespace {

// Copying and printing a tree recurse, so a hostile text must not choose how deep they go.
constexpr int MaxDepth = 100;

} // namespace

Json ParseJson(std::string_view text) {
    if (JsonDepth(text) > MaxDepth) throw JsonError("the JSON text is nested too deeply");
    try {
        return Json::parse(text);
    } catch (const Json::parse_error& error) {
        // The library's message quotes the text, which may hold a secret.
        throw JsonError("the text is not JSON at byte " + std::to_string(error.byte));
    } catch (const Json::exception&) {
        throw JsonError("the JSON text holds a number that is out of range");
    }
}

std::optional<Json> TryParseJson(std::string_view text) {
    if (JsonDepth(text) > MaxDepth) return std::nullopt;
    // Without exceptions, a failed parse comes back as a discarded value.
    Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded()) return std::nullopt;
    return std::optional<Json>(std::in_place, std::move(json));
}

Json ParseObject(std::string_view text) {
    auto json = TryParseJson(text);
    // Anything but an object, broken text included, becomes an empty one, so callers can look up
    // fields at once.
    return json && json->is_object() ? std::move(*json) : Json::object();
}

std::string ToText(const Json& json) {
    // Bytes that are not UTF-8 are replaced, where dump() would throw by default.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Json JsonFloat(float value) {
    // Plain widening would show the float's rounding: 0.1f becomes 0.10000000149011612 as a
    // double.
    return ParseDouble(FormatFloat(value)).value_or(0.0);
}

// Never fails: a missing key, or a value that is no object, gives a shared null, so calls can be
// nested. Only HasField() tells a missing key from a null. The result refers into `json` and lives
// no longer.
const Json& Field(const Json& json, std::string_view key) {
    static const Json null;
    const auto found = json.find(key);
    return found == json.end() ? null : *found;
}

bool HasField(const Json& json, std::string_view key) {
    return json.contains(key);
}

std::optional<std::string> AsString(const Json& json) {
    if (json.is_string()) return json.get<std::string>();
    if (json.is_number() || json.is_boolean()) return ToText(json);
    return std::nullopt;
}

std::optional<std::int64_t> AsInteger(const Json& json) {
    // First, because a larger unsigned number would wrap to a negative one below.
    if (json.is_number_unsigned() && !std::in_range<std::int64_t>(json.get<std::uint64_t>())) return std::nullopt;
    if (json.is_number_integer()) return json.get<std::int64_t>();
    if (json.is_string()) {
        // Tried before the double, which cannot hold every whole number above 2^53.
        if (const auto whole = ParseInt64(json.get_ref<const std::string&>())) return whole;
    }
    const auto number = AsNumber(json);
    // Negated so that NaN is refused as well. What passes is cut toward zero: 3.7 gives 3, and
    // -2.9 gives -2.
    if (!number || !(std::abs(*number) < 0x1p63)) return std::nullopt;
    return static_cast<std::int64_t>(*number);
}

std::optional<double> AsNumber(const Json& json) {
    if (json.is_number()) return json.get<double>();
    if (json.is_string()) return ParseDouble(json.get_ref<const std::string&>());
    return std::nullopt;
}

std::optional<bool> AsBool(const Json& json) {
    if (json.is_boolean()) return json.get<bool>();
    if (json.is_number()) return json.get<double>() != 0;
    if (json.is_string()) return ParseBool(json.get_ref<const std::string&>());
    return std::nullopt;
}

std::string StringField(const Json& json, std::string_view key, std::string_view fallback) {
    return AsString(Field(json, key)).value_or(std::string(fallback));
}

int IntField(const Json& json, std::string_view key, int fallback) {
    const auto value = AsInteger(Field(json, key));
    // 3000000000 does not fit an int and gives the fallback, not a wrapped number.
    return value && std::in_range<int>(*value) ? static_cast<int>(*value) : fallback;
}

double NumberField(const Json& json, std::string_view key, double fallback) {
    return AsNumber(Field(json, key)).value_or(fallback);
}

bool BoolField(const Json& json, std::string_view key, bool fallback) {
    return AsBool(Field(json, key)).value_or(fallback);
}
