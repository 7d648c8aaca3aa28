/*
 * Keeps the tree in which each parent owns its children, and carries activity, place and
 * destruction down through it. Waking, hiding and destroying work in two passes: the first changes
 * the state of the subtree and collects the components concerned, the second calls them, so that
 * their code meets a tree already settled. Moving and destroying both begin with LeaveParent,
 * which hands over ownership of the object.
 */
#include "engine/runtime/Object.h"

#include "engine/runtime/detail/Lifecycle.h"

Object::Object(std::string name) : name(std::move(name)) {}

Object::~Object() {
    // Components go while all visuals are still there. Visuals go from the top, since a layout's bindings would
    // stumble over parts that went before it.
    FreeComponents();
    visual.reset();
    children.clear();
}

void Object::FreeComponents() {
    components.clear();
    for (const auto& child : children) child->FreeComponents();
}

Object& Object::Root() {
    static Object* root = [] {
        auto* object = new Object("Root");
        // Set by hand, because MarkSubtree works activity out from a parent and the root has none.
        object->activeInHierarchy = true;
        return object;
    }();
    return *root;
}

Ref<Object> Object::Create(std::string name, Ref<Object> parent) {
    return Build(std::move(name), std::move(parent), [](Object&) {});
}

Ref<Object> Object::Build(std::string name, Ref<Object> parent, const std::function<void(Object&)>& build) {
    Object& holder = parent == Ref<Object>() ? Root() : *parent;
    Object& object = *holder.children.emplace_back(new Object(std::move(name)));
    object.parent = &holder;
    // While this is set, MarkSubtree counts the object as inactive, so whatever is added below it
    // stays inactive too. RefreshActive then wakes the finished subtree in one go.
    object.building = true;
    try {
        build(object);
    } catch (...) {
        object.Destroy();
        throw;
    }
    object.building = false;
    // The build callback may have destroyed the parent; the new object then ends as well, and the
    // returned Ref points to a destroyed object.
    holder.IsAlive() ? object.RefreshActive() : object.Destroy();
    return &object;
}

void Object::Destroy() {
    if (!IsAlive()) return;
    std::vector<Component*> affected;
    MarkSubtreeDestroyed(affected);
    // Ownership passes to Lifecycle until the frame ends, which keeps the raw pointers in
    // `affected` valid while End runs. Everything is marked by then, so an End that calls Destroy
    // again on this subtree returns at once.
    Lifecycle::FreeLater(LeaveParent());
    for (Component* component : affected) component->End();
}

void Object::MarkSubtreeDestroyed(std::vector<Component*>& affected) {
    MarkDestroyed();
    activeInHierarchy = false;
    // A parent that still lives marks the top of what is destroyed; below that, only a parent without a visual of its
    // own leaves the hiding to its children.
    if (visual && (parent || !parent->visual)) visual->Detach();
    for (const auto& component : components) {
        if (!component->IsAlive()) continue;
        component->MarkDestroyed();
        affected.push_back(component.get());
    }
    for (const auto& child : children) child->MarkSubtreeDestroyed(affected);
}

void Object::DestroyChildren() {
    // Goes over a snapshot, since each Destroy takes its object out of `children`.
    for (const Ref<Object>& child : Children()) child->Destroy();
}

void Object::SetActive(bool active) {
    if (std::exchange(activeSelf, active) != active) RefreshActive();
}

void Object::RefreshActive() {
    if (!IsAlive()) return;
    std::vector<Ref<Component>> affected;
    MarkSubtree(affected);
    for (const Ref<Component>& component : affected) component->Refresh();
}

void Object::MarkSubtree(std::vector<Ref<Component>>& affected) {
    // Below a parent that has a visual, hiding is inherited; below one that has none, it must be passed on.
    if (visual) visual->SetVisible(activeSelf && (parent->visual || parent->activeInHierarchy));
    const bool active = activeSelf && !building && parent->activeInHierarchy;
    // Where the effective state stays the same, nothing below can change either, so the walk
    // stops. An example is a child switched on under a hidden parent.
    if (std::exchange(activeInHierarchy, active) == active) return;
    for (const auto& child : children) child->MarkSubtree(affected);
    // Added after the children's, so components further down are refreshed first.
    for (const auto& component : components) affected.push_back(component.get());
}

// Leaves `parent` as it was, which SetSiblingIndex relies on. The caller must store the result, or
// the object is freed with it.
std::unique_ptr<Object> Object::LeaveParent() {
    const auto place = parent->children.begin() + SiblingIndex();
    std::unique_ptr<Object> self = std::move(*place);
    parent->children.erase(place);
    return self;
}

void Object::SetParent(Ref<Object> newParent) {
    if (!IsAlive()) return;
    Object& holder = newParent == Ref<Object>() ? Root() : *newParent;
    if (!holder.IsAlive()) return Destroy();
    // Must come before LeaveParent: an object placed below itself would be cut off from the root,
    // and a throw after leaving would free it.
    for (const Object* above = &holder; above; above = above->parent.Get())
        if (above == this) throw std::logic_error(name + " cannot be moved into itself");
    auto self = LeaveParent();
    holder.children.push_back(std::move(self));
    parent = &holder;
    if (visual) visual->Place(*this);
    RefreshActive();
}

std::vector<Ref<Object>> Object::Children() const {
    std::vector<Ref<Object>> snapshot;
    for (const auto& child : children) snapshot.push_back(child.get());
    return snapshot;
}

int Object::SiblingIndex() const {
    const auto& siblings = parent->children;
    return int(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    if (!IsAlive()) return;
    auto self = LeaveParent();
    // The index counts places after the object has been taken out. In A, B, C, moving A to 1 gives
    // B, A, C; SetAsLastSibling passes 3, which is clamped to 2.
    parent->children.insert(parent->children.begin() + std::clamp(index, 0, parent->ChildCount()), std::move(self));
    if (visual) visual->Place(*this);
}

void Object::SetAsLastSibling() {
    SetSiblingIndex(parent->ChildCount());
}

// Searches breadth first for the part before the slash, then searches for the rest below that
// match. The first match decides: if the nearest "Card" has no "Title", a later "Card" is not
// tried.
Ref<Object> Object::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    std::vector<const Object*> queue{this};
    for (std::size_t next = 0; next < queue.size(); ++next) {
        for (const auto& child : queue[next]->children) {
            if (child->name == first) return slash == path.npos ? child.get() : child->Find(path.substr(slash + 1));
            queue.push_back(child.get());
        }
    }
    return {};
}

Object& Object::Require(std::string_view path) const {
    const Ref<Object> found = Find(path);
    if (found == Ref<Object>()) throw std::logic_error(fmt::format("{} has no child \"{}\"", name, path));
    return *found;
}

// Applies each ancestor's scale and then its position, going upwards. On one axis, 2 under a
// parent at 10 with scale 3 gives 10 + 2 * 3 = 16.
Vector3 Object::WorldPosition() const {
    Vector3 world = position;
    for (const Object* above = parent.Get(); above; above = above->parent.Get())
        world = above->position + world * above->scale;
    return world;
}

Vector3 Object::WorldScale() const {
    return parent ? parent->WorldScale() * scale : scale;
}

void Object::SetWorldPosition(Vector3 world) {
    const Vector3 offset = world - parent->WorldPosition();
    const Vector3 unit = parent->WorldScale();
    // Undoes the parent's scale: world 16 under a parent at 10 with scale 3 gives 2. An axis
    // scaled to 0 has no inverse and gets 0 instead of a division by zero.
    const auto divide = [](float length, float by) { return by == 0 ? 0 : length / by; };
    position = {divide(offset.x, unit.x), divide(offset.y, unit.y), divide(offset.z, unit.z)};
}

void Object::Attach(std::unique_ptr<Component> component) {
    Component& added = *components.emplace_back(std::move(component));
    added.object = this;
    if (!IsAlive()) added.MarkDestroyed();
    // Links are bound before OnAttach, so it can already use them. An empty path means this object
    // itself, and a path that leads nowhere throws from Require.
    for (ChildLink* link : std::exchange(added.links, {})) link->Bind(*link->path ? Require(link->path) : *this);
    added.OnAttach();
    added.Refresh();
}

void Object::Visit(const std::function<void(const Object&)>& visit) const {
    visit(*this);
    for (const auto& child : children) child->Visit(visit);
}

void Object::SetVisual(std::unique_ptr<Visual> newVisual) {
    visual = std::move(newVisual);
}
