#pragma once

#include "engine/runtime/Component.h"

/// Named recipes for objects: a layout file, the components that give it behaviour, or both. Creating from one is
/// synchronous, and its components have woken when Create returns. Layout paths start at src/.
namespace Templates {

using Setup = std::function<void(Object&)>;

/// `setup` adds components; none of them wakes before it has returned. An empty layout makes a bare object.
void Register(const std::string& name, std::string layout, Setup setup = {});

/// A layout with one script on its root. `configure` sets the script's per-template fields before it wakes.
template <class Script>
void Register(const std::string& name, std::string layout, std::function<void(Script&)> configure = {}) {
    Register(name, std::move(layout), [configure = std::move(configure)](Object& object) {
        const Ref<Script> script = object.Add<Script>();
        if (configure) configure(*script);
    });
}

bool Exists(const std::string& name);
/// Compiles the template's layout now, so that the first Create costs only the making. Throws as Create would.
void Prepare(const std::string& name);
std::vector<std::string> Names();

/// Throws when there is no such template, its layout has an error, or a script misses a child.
Ref<Object> Create(const std::string& name, Ref<Object> parent);

/// The same, giving one of the root's components, which is added if the template has none.
template <class Script>
Ref<Script> Create(const std::string& name, Ref<Object> parent) {
    const Ref<Object> object = Create(name, std::move(parent));
    if constexpr (std::default_initializable<Script> && std::derived_from<Script, Component>)
        return object ? object->GetOrAdd<Script>() : nullptr;
    else
        return object->Get<Script>();
}

} // namespace Templates
