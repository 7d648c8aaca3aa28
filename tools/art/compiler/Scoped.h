#pragma once

#include <string>
#include <unordered_map>
#include <vector>

namespace art {

/// Names whose meaning holds until the block that gave it ends, when the meaning before comes back.
template <class T>
class Scoped {
public:
    void Set(const std::string& name, T value) {
        std::vector<T>& meanings = names[name];
        meanings.push_back(std::move(value));
        history.push_back(&meanings);
    }
    const T* Find(const std::string& name) const {
        auto found = names.find(name);
        return found == names.end() || found->second.empty() ? nullptr : &found->second.back();
    }

    size_t Mark() const { return history.size(); }
    void Rewind(size_t mark) {
        for (; history.size() > mark; history.pop_back()) history.back()->pop_back();
    }

private:
    std::unordered_map<std::string, std::vector<T>> names;
    std::vector<std::vector<T>*> history;
};

} // namespace art
