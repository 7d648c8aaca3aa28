/*
 * Keeps recipes by name and builds objects from them. Create gives Object::Build a callback that
 * loads the layout and then runs the setup, while Prepare only compiles the layout.
 */
#include "engine/runtime/Templates.h"

#include "engine/runtime/Registry.h"
#include "engine/ui/detail/Layouts.h"

namespace {

struct Recipe {
    std::string layout;
    Templates::Setup setup;
};

Registry<std::string, Recipe>& Recipes() {
    static Registry<std::string, Recipe> recipes;
    return recipes;
}

} // namespace

void Templates::Register(const std::string& name, std::string layout, Setup setup) {
    // Registering a name again replaces its recipe but keeps its place in Names().
    Recipes().Set(name, {std::move(layout), std::move(setup)});
}

bool Templates::Exists(const std::string& name) {
    return Recipes().Contains(name);
}

std::vector<std::string> Templates::Names() {
    return Recipes().Keys();
}

void Templates::Prepare(const std::string& name) {
    const Recipe* recipe = Recipes().Find(name);
    if (!recipe) throw std::logic_error(fmt::format("There is no template \"{}\"", name));
    if (!recipe->layout.empty()) Layouts::Compile(recipe->layout);
}

Ref<Object> Templates::Create(const std::string& name, Ref<Object> parent) {
    // Points into a list node, so it stays valid if the setup registers templates under other
    // names.
    const Recipe* recipe = Recipes().Find(name);
    if (!recipe) throw std::logic_error(fmt::format("There is no template \"{}\"", name));
    return Object::Build(name, std::move(parent), [&](Object& object) {
        if (!recipe->layout.empty()) Layouts::Load(recipe->layout, object);
        if (recipe->setup) recipe->setup(object);
    });
}
