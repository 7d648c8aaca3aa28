/*
 * Keeps the pairs in one vector, which each look-up by key walks from the front. Writes by key go
 * through operator[], which appends only when the search fails, so a key appears once. Iterators
 * expose the key as mutable, and changing it there skips that check.
 */
#pragma once

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

/// A small map that keeps its entries in the order they were added, with the interface of std::map. Look-ups are
/// linear, and adding or erasing an entry invalidates references to the others.
template <class Key, class Value>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    OrderedMap() = default;
    // A repeated key keeps its first place and takes its last value: {a, 1}, {b, 2}, {a, 3} gives
    // a = 3, then b = 2.
    OrderedMap(std::initializer_list<value_type> initial) {
        for (const auto& [key, value] : initial) insert_or_assign(key, value);
    }

    iterator begin() { return entries.begin(); }
    iterator end() { return entries.end(); }
    const_iterator begin() const { return entries.begin(); }
    const_iterator end() const { return entries.end(); }
    std::size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    void clear() { entries.clear(); }

    iterator find(const Key& key) { return std::ranges::find(entries, key, &value_type::first); }
    const_iterator find(const Key& key) const { return std::ranges::find(entries, key, &value_type::first); }
    bool contains(const Key& key) const { return find(key) != end(); }

    Value& at(const Key& key) { return const_cast<Value&>(std::as_const(*this).at(key)); }
    const Value& at(const Key& key) const {
        const auto found = find(key);
        if (found == end()) throw std::out_of_range("OrderedMap::at");
        return found->second;
    }

    // Appends a missing key with Value{}, so even a read through it can grow the map; find and at
    // look without adding.
    Value& operator[](const Key& key) {
        const auto found = find(key);
        return found != end() ? found->second : entries.emplace_back(key, Value{}).second;
    }

    void insert_or_assign(const Key& key, Value value) { (*this)[key] = std::move(value); }

    iterator erase(const_iterator position) { return entries.erase(position); }
    std::size_t erase(const Key& key) {
        return std::erase_if(entries, [&](const value_type& entry) { return entry.first == key; });
    }

    // Compares the vectors, so order counts: two maps with the same entries added in another order
    // differ.
    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<value_type> entries;
};
