#pragma once

#include "engine/math/Vector.h"
#include "engine/runtime/Owner.h"

#include <string>
#include <vector>

class Component;
class Object;

/// What shows an object on the screen, when it was made from a layout. The object keeps it in step with itself.
class Visual {
public:
    virtual ~Visual() = default;
    virtual void SetVisible(bool visible) = 0;
    /// The object has a new parent, or a new place among its siblings.
    virtual void Place(Object& object) = 0;
    virtual void Detach() = 0;
};

/// A named node of the one tree that holds everything in the game: scenes, windows, their parts, and things in the
/// world. It has no behaviour of its own; that comes from its components. A parent owns its children.
class Object final : public Owner {
public:
    ~Object() override;

    /// Scenes hang here. So does an object made without a parent, which therefore survives every scene.
    static Object& Root();
    static Ref<Object> Create(std::string name, Ref<Object> parent = {});
    /// Builds an object while nothing in it is awake, and then wakes it, children before parents.
    static Ref<Object> Build(std::string name, Ref<Object> parent, const std::function<void(Object&)>& build);

    /// Ends the object and all below it at once; they stay usable until the frame ends. Harmless the second time.
    void Destroy();
    void DestroyChildren();

    const std::string& Name() const { return name; }
    void SetName(std::string newName) { name = std::move(newName); }

    void SetActive(bool active);
    bool IsActive() const { return activeSelf; }
    bool IsActiveInHierarchy() const { return activeInHierarchy; }

    Ref<Object> Parent() const { return parent; }
    /// Keeps the local position, and becomes the last child.
    void SetParent(Ref<Object> newParent);
    /// A snapshot.
    std::vector<Ref<Object>> Children() const;
    int ChildCount() const { return int(children.size()); }
    int SiblingIndex() const;
    /// Later siblings are drawn on top, and come later in a row, column or grid.
    void SetSiblingIndex(int index);
    void SetAsLastSibling();

    /// The nearest descendant with this name, shown or hidden. "Card/Title" finds a "Title" below the nearest "Card".
    Ref<Object> Find(std::string_view path) const;
    /// The same, but throws when there is none.
    Object& Require(std::string_view path) const;

    /// Relative to the parent. Windows do not use these: their parts are placed through Element.
    Vector3 position;
    Vector3 scale{1, 1, 1};
    Vector3 WorldPosition() const;
    Vector3 WorldScale() const;
    void SetWorldPosition(Vector3 world);

    /// The component finds its Child members, and wakes if this object is active.
    template <class T, class... Args>
    Ref<T> Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        const Ref<T> added = component.get();
        Attach(std::move(component));
        return added;
    }

    template <class T>
    Ref<T> Get() const {
        for (const auto& component : components)
            if (const Ref<T> match = Match<T>(component.get())) return match;
        return {};
    }
    template <class T>
    Ref<T> GetOrAdd() {
        const Ref<T> existing = Get<T>();
        return existing ? existing : Add<T>();
    }
    /// On this object or the nearest ancestor that has one.
    template <class T>
    Ref<T> GetInParents() const {
        const Ref<T> own = Get<T>();
        return own || !parent ? own : parent->GetInParents<T>();
    }
    /// On this object and all below it, parents first.
    template <class T>
    std::vector<Ref<T>> GetAllInChildren() const {
        std::vector<Ref<T>> found;
        Visit([&](const Object& object) {
            if (const Ref<T> match = object.Get<T>()) found.push_back(match);
        });
        return found;
    }
    template <class T>
    Ref<T> GetInChildren() const {
        const auto found = GetAllInChildren<T>();
        return found.empty() ? nullptr : found.front();
    }

    Visual* GetVisual() const { return visual.get(); }
    void SetVisual(std::unique_ptr<Visual> newVisual);

private:
    friend class Component;
    friend class Lifecycle;

    explicit Object(std::string name);

    template <class T, class Base>
    static Ref<T> Match(Base* component) {
        return dynamic_cast<T*>(component) ? Ref<Base>(component).template As<T>() : nullptr;
    }

    void Attach(std::unique_ptr<Component> component);
    void Visit(const std::function<void(const Object&)>& visit) const;
    std::unique_ptr<Object> LeaveParent();
    void FreeComponents();
    void RefreshActive();
    void MarkSubtree(std::vector<Ref<Component>>& affected);
    void MarkSubtreeDestroyed(std::vector<Component*>& affected);

    std::string name;
    Ref<Object> parent;
    std::unique_ptr<Visual> visual;
    std::vector<std::unique_ptr<Object>> children;
    std::vector<std::unique_ptr<Component>> components;
    bool activeSelf = true;
    bool activeInHierarchy = false;
    bool building = false;
};
