#pragma once

#include "engine/text/Strings.h"

#include <boost/describe.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// Names of enumerations that are described with BOOST_DESCRIBE_ENUM or BOOST_DESCRIBE_NESTED_ENUM.

/// Every value with its name, in the order of the description.
template <class Enum>
const std::vector<std::pair<Enum, std::string_view>>& EnumEntries() {
    static const auto entries = []<template <class...> class List, class... Entry>(List<Entry...>) {
        return std::vector<std::pair<Enum, std::string_view>>{{Entry::value, Entry::name}...};
    }(boost::describe::describe_enumerators<Enum>{});
    return entries;
}

/// A value without a name gives its number.
template <class Enum>
std::string EnumName(Enum value) {
    for (const auto& [candidate, name] : EnumEntries<Enum>()) {
        if (candidate == value) return std::string(name);
    }
    return std::to_string(static_cast<long long>(value));
}

/// Case is ignored.
template <class Enum>
std::optional<Enum> ParseEnum(std::string_view text) {
    for (const auto& [value, name] : EnumEntries<Enum>()) {
        if (EqualsIgnoreCase(name, text)) return value;
    }
    return std::nullopt;
}
