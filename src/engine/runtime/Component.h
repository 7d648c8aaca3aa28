#pragma once

#include "engine/runtime/Event.h"
#include "engine/runtime/Object.h"

class ChildLink;

/// Behaviour on an Object. Override the hooks that you need:
///
/// - Awake: once, inside creation, or at the first activation of an object that was created hidden;
/// - OnEnable and OnDisable: at every showing and hiding;
/// - Start: once, before the first Update, in creation order, and never after Destroy;
/// - Update and LateUpdate: in every frame while shown and enabled;
/// - OnDestroy: inside Destroy, if the component ever woke.
class Component : public Owner {
public:
    Object& GetObject() const { return *object; }

    void SetActive(bool active) { object->SetActive(active); }
    bool IsActive() const { return object->IsActive(); }
    bool IsActiveInHierarchy() const { return object->IsActiveInHierarchy(); }
    /// Destroys the whole object.
    void Destroy() { object->Destroy(); }
    /// Destroys this component alone.
    void RemoveComponent();

    /// A component that is not enabled gets neither Start nor Update.
    void SetEnabled(bool value);
    bool IsEnabled() const { return enabled; }

protected:
    /// Runs when the component joins its object, shown or not, after its Child members are found.
    virtual void OnAttach() {}
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class ChildLink;
    friend class Lifecycle;
    friend class Object;

    // Most components have no use for these, and after one call they are not asked again.
    virtual void Update() { updates = false; }
    virtual void LateUpdate() { lateUpdates = false; }

    void Refresh();
    void End();

    Object* object = nullptr;
    std::vector<ChildLink*> links;
    bool enabled = true;
    bool awake = false;
    bool running = false;
    bool startQueued = false;
    bool started = false;
    bool updates = true;
    bool lateUpdates = true;
};

class ChildLink {
protected:
    ChildLink(Component* owner, const char* path) : path(path) { owner->links.push_back(this); }
    ChildLink(const ChildLink&) = delete;
    ~ChildLink() = default;

private:
    friend class Object;
    virtual void Bind(Object& found) = 0;

    const char* path;
};

/// A member that finds a descendant by name when its component is created; a missing one makes the creation throw.
/// T is Object, or a component, which is added to the descendant if it has none yet. An empty name is the object
/// itself.
template <class T>
class Child final : ChildLink, public Ref<T> {
public:
    Child(Component* owner, const char* path) : ChildLink(owner, path) {}

private:
    void Bind(Object& found) override {
        if constexpr (std::same_as<T, Object>)
            static_cast<Ref<T>&>(*this) = &found;
        else
            static_cast<Ref<T>&>(*this) = found.GetOrAdd<T>();
    }
};
