#pragma once

#include <list>
#include <map>
#include <vector>

/// Values by key, in the order in which they were added. Values() and Keys() are snapshots, so the registry can be
/// changed while it is walked.
template <class Key, class Value>
class Registry {
public:
    Registry() = default;
    Registry(const Registry&) = delete;
    Registry& operator=(const Registry&) = delete;

    /// A key that is there already keeps its place.
    void Set(const Key& key, Value value) {
        if (Value* existing = Find(key))
            *existing = std::move(value);
        else
            index.emplace(key, entries.emplace(entries.end(), key, std::move(value)));
    }

    bool Remove(const Key& key) {
        auto node = index.extract(key);
        if (node) entries.erase(node.mapped());
        return bool(node);
    }

    void Clear() {
        index.clear();
        entries.clear();
    }

    Value* Find(const Key& key) const {
        const auto found = index.find(key);
        return found == index.end() ? nullptr : &found->second->second;
    }
    /// An empty value when the key is absent.
    Value Get(const Key& key) const { return Contains(key) ? *Find(key) : Value{}; }
    bool Contains(const Key& key) const { return index.contains(key); }
    int Count() const { return int(index.size()); }
    bool IsEmpty() const { return index.empty(); }

    std::vector<Key> Keys() const { return Column(&Entry::first); }
    std::vector<Value> Values() const { return Column(&Entry::second); }

private:
    using Entry = std::pair<Key, Value>;

    template <class T>
    std::vector<T> Column(T Entry::* member) const {
        std::vector<T> column;
        column.reserve(entries.size());
        for (const Entry& entry : entries) column.push_back(entry.*member);
        return column;
    }

    std::list<Entry> entries;
    std::map<Key, typename std::list<Entry>::iterator> index;
};
