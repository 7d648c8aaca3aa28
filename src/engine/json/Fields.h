#pragma once

#include <boost/describe.hpp>

#include <optional>
#include <string_view>

/// What a header needs to declare a record. Its one field list drives both reading and writing (Records.h), and gives
/// the order of the keys:
///
///     struct Clan {
///         std::string id;
///         int points = 0;
///         std::optional<std::string> motto;
///
///         static constexpr WireName WireNames[] = {{"id", "_id"}};
///         JSON_FIELDS(Clan, id, points, motto)
///     };
///
/// A list holds up to 52 fields. A type that cannot be edited is described after it, with BOOST_DESCRIBE_STRUCT.
#define JSON_FIELDS(Record, ...) BOOST_DESCRIBE_CLASS(Record, (), (__VA_ARGS__), (), ())

/// The same for a record that extends another, whose fields come first.
#define JSON_FIELDS_WITH_BASE(Record, Base, ...) BOOST_DESCRIBE_CLASS(Record, (Base), (__VA_ARGS__), (), ())

/// The key of a member whose name differs on the wire.
struct WireName {
    std::string_view member;
    std::string_view key;
};

/// A member that is left out of the text while it has no value, where a plain optional is written as null.
/// Omissible<std::optional<T>> tells absent, null and a value apart.
template <class T>
struct Omissible : std::optional<T> {
    using std::optional<T>::optional;
};

/// Enumerations are written as numbers. Specialise this as true for one that is written by name.
template <class Enum>
inline constexpr bool WrittenByName = false;
