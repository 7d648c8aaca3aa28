/*
 * Runs the hooks of components and keeps the queues behind them. Refresh compares the state a
 * component should have with the one it has, and calls the hooks for the difference. Components
 * wait in one list for Start, move to another for the updates of each frame, and destroyed owners
 * wait in a third until FreeDestroyed, so that a hook can remove its own component while it runs.
 */
#include "engine/runtime/Component.h"

#include "engine/runtime/detail/Lifecycle.h"

namespace {

struct Lists {
    std::vector<Ref<Component>> starting;
    std::vector<Ref<Component>> updating;
    std::vector<std::unique_ptr<Owner>> destroyed;
};

Lists& TheLists() {
    // Never deleted, so the lists still exist while static objects are destroyed at exit.
    static auto* lists = new Lists;
    return *lists;
}

} // namespace

void Component::SetEnabled(bool value) {
    enabled = value;
    Refresh();
}

void Component::RemoveComponent() {
    if (!IsAlive()) return;
    MarkDestroyed();
    End();
    // Searched only after End, because the hooks may have added or removed components and moved
    // the entries.
    const auto self = std::ranges::find(object->components, this, &std::unique_ptr<Component>::get);
    Lifecycle::FreeLater(std::move(*self));
    object->components.erase(self);
}

void Component::Refresh() {
    if (!IsAlive()) return;
    if (!awake && IsActiveInHierarchy()) {
        awake = true;
        // Queued before Awake, so components that Awake creates start after this one.
        Lifecycle::QueueStart(*this);
        Guarded([this] { Awake(); });
    }
    // Asks IsAlive again, since Awake may have destroyed the component.
    const bool shouldRun = IsAlive() && enabled && IsActiveInHierarchy();
    // The flag changes before the hook runs, so a nested Refresh from OnEnable finds nothing left
    // to do.
    if (std::exchange(running, shouldRun) == shouldRun) return;
    if (running) Lifecycle::QueueStart(*this);
    Guarded([this] { running ? OnEnable() : OnDisable(); });
}

void Component::End() {
    if (std::exchange(running, false)) Guarded([this] { OnDisable(); });
    if (awake) Guarded([this] { OnDestroy(); });
}

void Lifecycle::QueueStart(Component& component) {
    if (!component.started && !std::exchange(component.startQueued, true)) TheLists().starting.push_back(&component);
}

void Lifecycle::FreeLater(std::unique_ptr<Owner> destroyed) {
    TheLists().destroyed.push_back(std::move(destroyed));
}

void Lifecycle::StartNewComponents() {
    while (!TheLists().starting.empty()) {
        // Takes the whole batch out first: components queued by a Start go into a fresh list, and
        // the outer loop starts them in the same call.
        for (const Ref<Component>& component : std::exchange(TheLists().starting, {})) {
            if (!component) continue;
            component->startQueued = false;
            // Hidden or disabled while it waited. With startQueued cleared, Refresh can queue it
            // again when it next runs.
            if (!component->running) continue;
            component->started = true;
            TheLists().updating.push_back(component);
            Guarded([&] { component->Start(); });
        }
    }
}

void Lifecycle::Update() {
    // Components created by a hook join the starting list, not this one, so the loop's iterators
    // stay valid.
    for (const Ref<Component>& component : TheLists().updating)
        if (component && component->running && component->updates) Guarded([&] { component->Update(); });
}

void Lifecycle::LateUpdate() {
    for (const Ref<Component>& component : TheLists().updating)
        if (component && component->running && component->lateUpdates) Guarded([&] { component->LateUpdate(); });
    // Drops components that are gone, and those whose inherited Update and LateUpdate have both
    // cleared their flags.
    std::erase_if(TheLists().updating, [](const Ref<Component>& component) {
        return !component || (!component->updates && !component->lateUpdates);
    });
}

void Lifecycle::FreeDestroyed() {
    // A destructor may queue more owners, so batches are taken until none is left.
    while (!TheLists().destroyed.empty())
        for (auto& destroyed : std::exchange(TheLists().destroyed, {})) destroyed.reset();
}
