#pragma once

#include "engine/json/Codec.h"

/// Turns records (Fields.h) into JSON and back. Include it from .cpp files only.
///
/// A member may be a bool, number, string, enumeration, DateTime, Json, record, or an optional, Omissible, shared_ptr,
/// vector, array or map of these. A type with a wire form of its own supplies `void ReadJson(const Json&, T&)` and
/// `Json WriteJson(const T&)` beside it. Unknown keys are ignored, and a member whose key is absent keeps its value.
///
/// The flat style forgives: a null or a value that does not fit leaves the member as it was, and on writing, an
/// optional without a value becomes "" (a text), [] (a list) or is left out (anything else).
/// The typed style is strict: such a value fails the whole read, as does null for a number or a flag, while null
/// empties any other member. It matches keys whatever their case, and writes null for an optional without a value.

/// Throws JsonError, after which `value` may be partly overwritten.
template <class T>
void ReadInto(const Json& json, T& value, JsonStyle style = JsonStyle::Typed) {
    json_detail::Read(json, value, style);
}

/// Throws JsonError.
template <class T>
T FromJson(const Json& json, JsonStyle style = JsonStyle::Typed) {
    T value{};
    ReadInto(json, value, style);
    return value;
}

/// No value when the text is empty, null, malformed or does not fit. `error` is set in the last two cases.
template <class T>
std::optional<T> ReadText(std::string_view text, JsonStyle style, std::string* error = nullptr) {
    if (IsBlank(text)) return std::nullopt;
    try {
        const Json json = ParseJson(text);
        if (json.is_null()) return std::nullopt;
        return std::optional<T>(std::in_place, FromJson<T>(json, style));
    } catch (const JsonError& failure) {
        if (error) *error = failure.what();
        return std::nullopt;
    }
}

template <class T>
std::optional<T> ReadFlat(std::string_view text) {
    return ReadText<T>(text, JsonStyle::Flat);
}

template <class T>
std::optional<T> ReadTyped(std::string_view text, bool ignoreNulls = false) {
    return ReadText<T>(text, ignoreNulls ? JsonStyle::TypedIgnoringNulls : JsonStyle::Typed);
}

template <class T>
Json ToJson(const T& value, JsonStyle style = JsonStyle::Typed) {
    return json_detail::Write(value, style);
}

template <class T>
Json ToFlatJson(const T& value) {
    return ToJson(value, JsonStyle::Flat);
}

template <class T>
std::string WriteFlat(const T& value) {
    return ToText(ToFlatJson(value));
}

template <class T>
std::string WriteTyped(const T& value) {
    return ToText(ToJson(value));
}
