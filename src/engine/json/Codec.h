/*
 * Turns C++ values into JSON and back, choosing the conversion at compile time from the type.
 * Read() and Write() are the recursive centre: records go through VisitMembers() with a
 * MemberReader or MemberWriter, collections element by element, and both come back to them for
 * each part. On the way in, a part is wrapped as a Target, so that the compiled functions can look
 * it up and handle its errors without knowing its type. The JsonStyle is handed down through every
 * level and settles how nulls, misfits and absent values are treated.
 */
#pragma once

#include "engine/json/Fields.h"
#include "engine/json/Json.h"
#include "engine/json/OrderedMap.h"
#include "engine/text/DateTime.h"
#include "engine/text/EnumNames.h"

#include <limits>
#include <memory>
#include <span>
#include <type_traits>

/// The machinery behind Records.h. The templates only choose by type; the work is in Codec.cpp, compiled once.

enum class JsonStyle {
    // The lenient style: a nested value that does not fit is skipped, a null changes nothing, and
    // null members are not written.
    Flat,
    // The strict style: a misfit throws, and a null empties texts, optionals, records and
    // collections but is an error for numbers, booleans and enumerations.
    Typed,
    /// Typed, except that a null leaves its member as it was.
    TypedIgnoringNulls,
};

namespace json_detail {

template <class T>
concept Custom = requires(const Json& json, T& value) { ReadJson(json, value); };
template <class T>
concept Record = boost::describe::has_describe_members<T>::value;
// Also holds for Omissible, which derives from std::optional.
template <class T>
concept Optional = std::is_base_of_v<std::optional<typename T::value_type>, T>;
template <class T>
concept Omitted = std::is_same_v<T, Omissible<typename T::value_type>>;
template <class T>
concept Shared = std::is_same_v<T, std::shared_ptr<typename T::element_type>>;
template <class T>
concept Map = requires { typename T::mapped_type; };
// Texts and Json have push_back too, hence the exclusions. A std::array has none and is filled by
// index instead.
template <class T>
concept List = !std::is_same_v<T, std::string> && !std::is_same_v<T, Json> &&
               requires(T list, typename T::value_type item) { list.push_back(item); };

/// A member or an element with its type erased.
struct Target {
    // Not owned; it must outlive the call to `read`.
    void* address;
    void (*read)(const Json& json, void* address, JsonStyle style);
};

void Expect(bool fits, const char* expected, const Json& found);
std::int64_t ReadInteger(const Json& json, JsonStyle style, std::int64_t least, std::int64_t most);
double ReadNumber(const Json& json, double most);
bool ReadBool(const Json& json);
std::string ReadString(const Json& json);
DateTime ReadDateTime(const Json& json);
void ReadNested(const Json& json, std::string_view key, Target target, JsonStyle style);
void ReadMember(const Json& object, std::string_view key, Target target, JsonStyle style);
std::string_view KeyOf(std::string_view member, std::span<const WireName> names);
void AddMember(Json& object, std::string_view key, Json value);

template <class T>
void Read(const Json& json, T& value, JsonStyle style);
template <class T>
Json Write(const T& value, JsonStyle style);

template <class T>
Target TargetOf(T& value) {
    // The lambda captures nothing, so it converts to a plain function pointer that still knows T.
    return {&value, [](const Json& json, void* at, JsonStyle style) { Read(json, *static_cast<T*>(at), style); }};
}

// T is named by the caller while Self is deduced, so one walk serves reading and, with a const
// record, writing. Bases are visited first, each with its own wire names.
template <class T, class Self, class Visitor>
void VisitMembers(Self& record, Visitor& visit) {
    namespace describe = boost::describe;
    [&]<template <class...> class L, class... Base>(L<Base...>) {
        (VisitMembers<typename Base::type>(record, visit), ...);
    }(describe::describe_bases<T, describe::mod_public>{});

    [[maybe_unused]] std::span<const WireName> names;
    if constexpr (requires { T::WireNames; }) names = T::WireNames;
    [&]<template <class...> class L, class... Member>(L<Member...>) {
        (visit(KeyOf(Member::name, names), record.*Member::pointer), ...);
    }(describe::describe_members<T, describe::mod_public>{});
}

struct MemberReader {
    const Json& object;
    JsonStyle style;

    template <class T>
    void operator()(std::string_view key, T& member) const {
        ReadMember(object, key, TargetOf(member), style);
    }
};

struct MemberWriter {
    Json& object;
    JsonStyle style;

    template <class T>
    void operator()(std::string_view key, const T& member) const {
        // An Omissible without a value gets no key at all. An unset optional number is written as
        // null, or left out when Flat.
        if constexpr (Omitted<T>) {
            if (member) AddMember(object, key, Write(*member, style));
        } else if (Json value = Write(member, style); style != JsonStyle::Flat || !value.is_null()) {
            AddMember(object, key, std::move(value));
        }
    }
};

template <class T>
void ReadEnum(const Json& json, T& value, JsonStyle style) {
    if constexpr (boost::describe::has_describe_enumerators<T>::value) {
        // A name is tried first. Text that is no name goes on to be read as a number, so "3" works
        // as well as 3.
        if (const auto named = json.is_string() ? ParseEnum<T>(ReadString(json)) : std::nullopt) {
            value = *named;
            return;
        }
    }
    std::underlying_type_t<T> number{};
    Read(json, number, style);
    // Not checked against the enumerators: a number without one is kept as it is.
    value = static_cast<T>(number);
}

template <class T>
void ReadCollection(const Json& json, T& value, JsonStyle style) {
    // Built aside and moved in at the end, so an error that escapes leaves the old value
    // untouched.
    T result{};
    if constexpr (Map<T>) {
        Expect(json.is_object(), "an object", json);
        for (const auto& [name, entry] : json.get_ref<const Json::object_t&>()) {
            typename T::key_type key{};
            // Keys arrive as text, so "7" becomes 7 for an integer key. This is outside
            // ReadNested(), so a bad key fails the whole map even when Flat.
            Read(Json(name), key, style);
            ReadNested(entry, name, TargetOf(result[key]), style);
        }
    } else {
        Expect(json.is_array(), "a list", json);
        for (std::size_t i = 0; i < json.size(); ++i) {
            typename T::value_type item{};
            // When Flat, a bad element stays as its default and keeps its place: [1, "x", 3] read
            // as integers gives 1, 0, 3.
            ReadNested(json[i], "[]", TargetOf(item), style);
            if constexpr (List<T>) {
                result.push_back(std::move(item));
            } else if (i < result.size()) {
                result[i] = std::move(item);
            }
        }
    }
    value = std::move(result);
}

template <class T>
void Read(const Json& json, T& value, JsonStyle style) {
    if constexpr (std::is_same_v<T, Json>) {
        value = json;
    } else if constexpr (Custom<T>) {
        ReadJson(json, value);
    } else if constexpr (std::is_same_v<T, bool>) {
        value = ReadBool(json);
    } else if constexpr (std::is_integral_v<T>) {
        // Values pass through std::int64_t, so the bound for std::uint64_t is INT64_MAX. For
        // std::uint8_t it is 255.
        constexpr auto most = std::min<std::uint64_t>(std::numeric_limits<T>::max(), INT64_MAX);
        value = static_cast<T>(ReadInteger(json, style, std::numeric_limits<T>::min(), most));
    } else if constexpr (std::is_floating_point_v<T>) {
        // The bound is that of T, so 1e39 is refused for a float.
        value = static_cast<T>(ReadNumber(json, std::numeric_limits<T>::max()));
    } else if constexpr (std::is_enum_v<T>) {
        ReadEnum(json, value, style);
    } else if (json.is_null() && !requires { requires Omitted<T> && Optional<typename T::value_type>; }) {
        if (style != JsonStyle::Flat) value = T{};
    } else if constexpr (std::is_same_v<T, std::string>) {
        value = ReadString(json);
    } else if constexpr (std::is_same_v<T, DateTime>) {
        value = ReadDateTime(json);
    } else if constexpr (Optional<T>) {
        // Starts from the present value, so an object with only some of the keys updates the rest
        // of nothing else. A shared pointer gets a new object instead, and other holders of the
        // old one see no change.
        auto inner = value ? *value : typename T::value_type{};
        Read(json, inner, style);
        value.emplace(std::move(inner));
    } else if constexpr (Shared<T>) {
        auto inner = std::make_shared<std::remove_const_t<typename T::element_type>>();
        Read(json, *inner, style);
        value = std::move(inner);
    } else if constexpr (Record<T>) {
        Expect(json.is_object(), "an object", json);
        const MemberReader reader{json, style};
        // Members are read in place, so after an error those before it already hold their new
        // values.
        VisitMembers<T>(value, reader);
    } else {
        static_assert(std::ranges::range<T>, "this type has no field list: see engine/json/Fields.h");
        ReadCollection(json, value, style);
    }
}

// Stands in for an unset optional or pointer to T: when Flat, a text gives "" and a list gives [],
// anything else null.
template <class T>
Json WriteAbsent(JsonStyle style) {
    if (style == JsonStyle::Flat && std::is_same_v<T, std::string>) return "";
    if (style == JsonStyle::Flat && List<T>) return Json::array();
    return nullptr;
}

template <class T>
Json Write(const T& value, JsonStyle style) {
    if constexpr (std::is_same_v<T, Json>) {
        return value;
    } else if constexpr (requires { WriteJson(value); }) {
        return WriteJson(value);
    } else if constexpr (std::is_same_v<T, float>) {
        return JsonFloat(value);
    } else if constexpr (std::is_arithmetic_v<T> || std::is_convertible_v<T, std::string_view>) {
        return value;
    } else if constexpr (WrittenByName<T>) {
        return EnumName(value);
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<std::int64_t>(value);
    } else if constexpr (std::is_same_v<T, DateTime>) {
        return FormatIso(value);
    } else if constexpr (Optional<T> || Shared<T>) {
        return value ? Write(*value, style) : WriteAbsent<std::remove_cvref_t<decltype(*value)>>(style);
    } else if constexpr (Record<T>) {
        Json object = Json::object();
        const MemberWriter writer{object, style};
        VisitMembers<T>(value, writer);
        return object;
    } else if constexpr (Map<T>) {
        Json object = Json::object();
        // JSON keys are text, so an integer key 7 is written as "7". A key that is written as an
        // object, a list or null throws.
        for (const auto& [key, entry] : value) AddMember(object, ReadString(Write(key, style)), Write(entry, style));
        return object;
    } else {
        static_assert(std::ranges::range<T>, "this type has no field list: see engine/json/Fields.h");
        Json list = Json::array();
        // The type is named because an element may come as a proxy, as from std::vector<bool>.
        for (const auto& item : value) list.push_back(Write<typename T::value_type>(item, style));
        return list;
    }
}

} // namespace json_detail
