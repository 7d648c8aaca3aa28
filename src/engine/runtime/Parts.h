#pragma once

#include <map>
#include <memory>
#include <typeindex>
#include <vector>

/// One object of each type that is asked for, made the first time it is. Whatever holds state that others declare, such
/// as a signed-in game, keeps one, so that each part stays with the code that declares it and goes with its holder.
///
/// The parts go last-made-first, as the members of a class do, so a part that uses another as it is made may use it
/// still as it goes. A part asked for while the parts are going is made again, and goes in its turn.
class Parts {
public:
    Parts() = default;
    Parts(const Parts&) = delete;
    Parts& operator=(const Parts&) = delete;

    ~Parts() {
        while (!order.empty()) {
            const std::type_index type = order.back();
            order.pop_back();
            // Out of the table before it goes, so that whatever asks for it meanwhile finds a new one.
            const std::shared_ptr<void> going = std::move(parts[type]);
            parts.erase(type);
        }
    }

    template <class T>
    T& Get() {
        const std::type_index type(typeid(T));
        if (const auto found = parts.find(type); found != parts.end() && found->second)
            return *static_cast<T*>(found->second.get());
        // A part may ask for others as it is made; those are made, and so go, before it.
        auto made = std::make_shared<T>();
        T& part = *made;
        parts[type] = std::move(made);
        order.push_back(type);
        return part;
    }

private:
    std::map<std::type_index, std::shared_ptr<void>> parts;
    /// The order in which they were made.
    std::vector<std::type_index> order;
};
