/*
 * Finds and frees builders through the huts they belong to. A builder is the first item connected
 * to a finished hut, and its buildingItem is the site it works on, or null while it is idle. The
 * searches differ only in the test they put to that site.
 */
#include "core/Session.h"
#include "scene/SceneManager.h"

#include "scene/SceneItems.h"
#include "scene/items/BaseItemScript.h"
#include "state/SceneState.h"

namespace {

template <class Test>
Ref<BaseItemScript> FindBuilder(Test test) {
    for (const auto& hut : SceneManager::GetBuilderHuts()) {
        const auto builder = hut->connectedItems.empty() ? nullptr : hut->connectedItems.front();
        if (builder && test(builder->buildingItem)) return builder;
    }
    return {};
}

} // namespace

std::vector<Ref<BaseItemScript>> SceneManager::GetBuilderHuts() {
    auto huts = SceneItems::Live().GetAllBuildingsOfType(Common::KeyBuildingType::BuildingHut);
    // A hut that is still being built provides no builder yet.
    std::erase_if(huts, [](const auto& hut) { return hut->buildPointsRemaining > 0; });
    return huts;
}

Ref<BaseItemScript> SceneManager::GetFreeBuilder() {
    return FindBuilder([](const auto& site) { return !site; });
}

// Counts unfinished sites instead of asking the huts; walls under construction are left out.
int SceneManager::CountBusyBuilders() {
    return int(std::ranges::count_if(SceneItems::Live().itemInstances.Values(), [](const auto& item) {
        return item->buildPointsRemaining > 0 && !item->Is(Common::KeyBuildingType::Wall);
    }));
}

// Sends home at most one builder per call, the first whose site has no build points left.
void SceneManager::FreeBuilders() {
    if (const auto builder = FindBuilder([](const auto& site) { return site && site->buildPointsRemaining <= 0; }))
        builder->ReturnBuilder();
}

void SceneManager::ShowCorrectBuilderBusyMessage() {
    constexpr int hut = Constants::TaleWeaverId;
    // The event carries whether the base may still add a hut, so the message can offer one.
    const bool mayBuildAHut = Session::Read<SceneState>().GetCurrentBuildingAmount(hut) <
                              Session::Read<SceneState>().GetMaxBuildingAllowed(hut);
    Raise<&BaseEvents::OnNeedBuilder>(mayBuildAHut);
}
