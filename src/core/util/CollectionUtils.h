#pragma once

#include "engine/runtime/Log.h"
#include "engine/runtime/Random.h"
#include "engine/text/EnumNames.h"

#include <algorithm>
#include <exception>
#include <iterator>
#include <numeric>
#include <ranges>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct Vector3;

/// List work and random picks. Every draw comes from the game's one random source, which tests can seed.
namespace CollectionUtils {

using Random::Shuffle;

/// The same elements, each as often, in any order.
template <class T>
bool CompareLists(const std::vector<T>& listA, const std::vector<T>& listB) {
    return std::ranges::is_permutation(listA, listB);
}

template <class Map>
auto RandomKeys(const Map& dict) {
    std::vector<std::remove_cvref_t<decltype(dict.begin()->first)>> keys;
    for (const auto& entry : dict) keys.push_back(entry.first);
    Shuffle(keys);
    return keys;
}

/// The default value of the element type when there is nothing to pick from.
template <std::ranges::random_access_range List>
std::ranges::range_value_t<List> RandomMemberOfList(const List& list) {
    if (!std::empty(list)) return Random::Pick(list);
    Log::Info("The specified collection is null, or its length is zero.");
    return {};
}

template <class Enum>
Enum randEnumOption() {
    return RandomMemberOfList(EnumEntries<Enum>()).first;
}

/// The elements from `start` up to, not including, `end`; as many of them as there are.
template <class T>
std::vector<T> SubArray(const std::vector<T>& data, size_t start, size_t end) {
    end = std::min(end, data.size());
    return {data.begin() + std::min(start, end), data.begin() + end};
}

template <class T>
std::vector<T> SubArray(const std::vector<T>& data, size_t length) {
    return SubArray(data, 0, length);
}

template <class T>
std::vector<T> JoinArrays(std::vector<T> a, const std::vector<T>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

template <class T>
T SumArray(const std::vector<T>& data, size_t start = 0, size_t end = std::dynamic_extent) {
    end = std::min(end, data.size());
    return std::accumulate(data.begin() + std::min(start, end), data.begin() + end, T{});
}

/// The distance in the x-y plane.
float diffrence2D(const Vector3& a, const Vector3& b);

/// The text without its digits.
std::string ClearInts(std::string_view input);
bool ListContainsWithoutInt(std::string_view test, const std::vector<std::string>& list);

/// The values that a service's error carries, each preceded by " | ". Empty for any other exception.
std::string UnpackBrimwoldErrorException(const std::exception& error);

} // namespace CollectionUtils
