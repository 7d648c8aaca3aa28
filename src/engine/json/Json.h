#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

/// A JSON tree whose objects keep their keys in the order they were added.
///
/// The functions here parse, print and pick values out of trees that came from outside, so none of them throws on an
/// unexpected shape. To turn trees into records and back, see Records.h.
using Json = nlohmann::ordered_json;

/// Text that is not JSON, or a value that does not fit its member.
struct JsonError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Throws JsonError on anything but one JSON value of a sane depth.
Json ParseJson(std::string_view text);
std::optional<Json> TryParseJson(std::string_view text);
/// The lenient tree reader: an empty object when the text is not a JSON object.
Json ParseObject(std::string_view text);

/// Compact text. Unlike dump(), it survives strings that are not UTF-8.
std::string ToText(const Json& json);

/// A float in its shortest form: Json(0.1f) would print as 0.10000000149011612.
Json JsonFloat(float value);

/// The member `key`, or a null value when there is none or `json` is no object. Calls can be nested.
const Json& Field(const Json& json, std::string_view key);
/// True also for a member that is null.
bool HasField(const Json& json, std::string_view key);

/// Loose conversions: "12" is a number, 12 is a text, and a fraction is cut off.
std::optional<std::string> AsString(const Json& json);
std::optional<std::int64_t> AsInteger(const Json& json);
std::optional<double> AsNumber(const Json& json);
std::optional<bool> AsBool(const Json& json);

std::string StringField(const Json& json, std::string_view key, std::string_view fallback = {});
int IntField(const Json& json, std::string_view key, int fallback = 0);
double NumberField(const Json& json, std::string_view key, double fallback = 0);
bool BoolField(const Json& json, std::string_view key, bool fallback = false);
