#pragma once

#include <map>
#include <memory>
#include <typeindex>

/// One object of each type that is asked for, made the first time it is. Whatever holds state that others declare, such
/// as a signed-in game, keeps one, so that each part stays with the code that declares it and goes with its holder.
class Parts {
public:
    template <class T>
    T& Get() {
        auto& part = parts[std::type_index(typeid(T))];
        if (!part) part = std::make_shared<T>();
        return *static_cast<T*>(part.get());
    }

private:
    std::map<std::type_index, std::shared_ptr<void>> parts;
};
