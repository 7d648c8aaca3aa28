/*
 * Builds QML items and a matching tree of game objects, tied together by an ItemVisual on each
 * object. Load creates the root item, attaches it and then walks its children; from then on the
 * visual carries the object's visibility, parent and sibling order over to the item. ItemOf is the
 * way back from an object to its item.
 */
#include "engine/ui/detail/Layouts.h"

#include "engine/runtime/Application.h"
#include "engine/runtime/Object.h"
#include "engine/ui/detail/Host.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

namespace {

/// Where the children of this object go: its item, or the `container` that the item names, as a scroll view does.
QQuickItem& ContainerOf(Ref<Object> object) {
    // Objects without an item are passed over, up to the nearest ancestor that has one; with none,
    // or with a null object, the canvas is the container.
    for (; object != Ref<Object>(); object = object->Parent()) {
        if (QQuickItem* item = ItemOf(*object)) {
            auto* container = item->property("container").value<QQuickItem*>();
            return container ? *container : *item;
        }
    }
    return Host::Canvas();
}

// Owns its item, but Qt may delete that first along with a parent. The QPointer then turns null,
// which the methods check and which makes the delete harmless.
class ItemVisual : public Visual {
public:
    explicit ItemVisual(QQuickItem& item) : item(&item) {}
    ~ItemVisual() override { delete item; }

    void SetVisible(bool visible) override {
        if (item) item->setVisible(visible);
    }
    void Detach() override { SetVisible(false); }

    void Place(Object& object) override {
        if (!item) return;
        // Reparents only when the object's parent has changed. An item that QML nested inside
        // unnamed items therefore stays there while its object keeps its parent.
        if (holder != object.Parent()) {
            holder = object.Parent();
            item->setParent(&ContainerOf(holder));
            item->setParentItem(&ContainerOf(holder));
        }
        StackBefore(NextSiblingItem(object));
    }

    QPointer<QQuickItem> item;
    Ref<Object> holder;

private:
    QQuickItem* NextSiblingItem(const Object& object) const {
        const auto siblings = holder->Children();
        for (std::size_t index = object.SiblingIndex() + 1; index < siblings.size(); ++index) {
            QQuickItem* sibling = ItemOf(*siblings[index]);
            // Qt stacks only items that share a parent item, so siblings placed elsewhere are
            // skipped.
            if (sibling && sibling->parentItem() == item->parentItem()) return sibling;
        }
        return nullptr;
    }

    void StackBefore(QQuickItem* next) const {
        if (next) return item->stackBefore(next);
        // With no later sibling the item goes on top, unless it is there already.
        if (QQuickItem* last = item->parentItem()->childItems().last(); last != item) item->stackAfter(last);
    }
};

void Attach(QQuickItem& item, Object& object, bool visible) {
    auto visual = std::make_unique<ItemVisual>(item);
    // Records the present parent, so the first Place does not pull the item out of where the
    // layout put it.
    visual->holder = object.Parent();
    object.SetActive(visible);
    object.SetVisual(std::move(visual));
}

bool HasNamedDescendant(const QQuickItem& item) {
    return std::ranges::any_of(item.childItems(), [](const QQuickItem* child) {
        return !child->objectName().isEmpty() || HasNamedDescendant(*child);
    });
}

// Unnamed items get no object, and their named descendants go to the nearest named ancestor. With
// Panel, an unnamed row and Ok inside each other, Ok becomes a child of Panel's object.
void MirrorChildren(QQuickItem& item, Object& object) {
    if (!HasNamedDescendant(item)) return;
    // Qt tells an item's own `visible` only while all of its ancestors are shown.
    const bool visible = item.isVisible();
    // Shown for the length of the walk so that each child reports its own flag, and put back
    // afterwards. This works only while the ancestors are shown too, which Load sees to.
    item.setVisible(true);
    for (QQuickItem* child : item.childItems()) {
        Object* holder = &object;
        if (!child->objectName().isEmpty()) {
            holder = Object::Create(child->objectName().toStdString(), &object).Get();
            Attach(*child, *holder, child->isVisible());
        }
        MirrorChildren(*child, *holder);
    }
    item.setVisible(visible);
}

QQmlComponent& Compiled(const std::string& file) {
    const auto name = QString::fromStdString(file);
    // Components are kept as named children of the engine, so a file is compiled once per engine.
    // One that failed stays there as well and throws again at each use.
    auto* component = Host::Engine().findChild<QQmlComponent*>(name, Qt::FindDirectChildrenOnly);
    if (!component) {
        const auto path = QString::fromStdString(Application::SharedFolder() / "layouts" / file);
        component = new QQmlComponent(&Host::Engine(), QUrl::fromLocalFile(path), &Host::Engine());
        component->setObjectName(name);
    }
    if (!component->isReady()) throw std::logic_error(component->errorString().trimmed().toStdString());
    return *component;
}

} // namespace

QQuickItem* ItemOf(const Object& object) {
    const auto* visual = dynamic_cast<const ItemVisual*>(object.GetVisual());
    return visual ? visual->item.data() : nullptr;
}

void Layouts::Compile(const std::string& file) {
    (void)Compiled(file);
}

void Layouts::Load(const std::string& file, Object& root) {
    QQmlComponent& component = Compiled(file);
    QQuickItem& container = ContainerOf(root.Parent());
    auto* item = qobject_cast<QQuickItem*>(component.beginCreate(Host::Engine().rootContext()));
    if (!item) throw std::logic_error(file + " makes no item: " + component.errorString().toStdString());
    // Keeps the QML garbage collector from deleting the item, which belongs to its ItemVisual.
    QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
    item->setParent(&container);
    // Under a hidden container each item would read as hidden and its object would start inactive,
    // so the item is built on the canvas and moved to the container at the end.
    item->setParentItem(container.isVisible() ? &container : &Host::Canvas());
    // Finished only after the parent is set, so that completion handlers in the layout already
    // find it.
    component.completeCreate();
    // The driver names controls by this, and a template's root seldom has a name of its own.
    if (item->objectName().isEmpty()) item->setObjectName(QString::fromStdString(root.Name()));
    Attach(*item, root, item->isVisible());
    MirrorChildren(*item, root);
    item->setParentItem(&container);
}
