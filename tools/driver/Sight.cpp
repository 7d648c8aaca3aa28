/*
 * Looks at the window's tree of Qt Quick items and tells what a player could see, read and press
 * there. Searches start from the visible items and filter them by object path or by drawn text.
 * Controls are recognised by a property and not by their class, and climbing from an item to its
 * control links a found label, or the item a press would hit, to the thing that reacts. Areas and
 * points are in scene coordinates, the same that the hit test takes.
 */
#include "driver/Sight.h"

#include "engine/ui/detail/Host.h"

namespace {

void CollectVisible(QQuickItem& item, std::vector<QQuickItem*>& found) {
    // An invisible or fully transparent item takes its whole subtree with it. Parents are listed
    // before their children.
    if (!item.isVisible() || item.opacity() <= 0) return;
    found.push_back(&item);
    for (QQuickItem* child : item.childItems()) CollectVisible(*child, found);
}

std::string Property(const QQuickItem& item, const char* name) {
    return item.property(name).toString().toStdString();
}

bool HasPath(const QQuickItem* item, QStringList names) {
    if (item->objectName() != names.takeLast()) return false;
    // Ancestors between two names may be left out: "#QuestionWindow/Card" also fits a Card inside
    // an Answer2 inside that window. Reaching the root with names left over means no match.
    while (!names.isEmpty() && (item = item->parentItem()))
        if (item->objectName() == names.last()) names.removeLast();
    return names.isEmpty();
}

} // namespace

std::vector<QQuickItem*> Sight::VisibleItems() {
    std::vector<QQuickItem*> found;
    CollectVisible(*Host::Window().contentItem(), found);
    return found;
}

std::string Sight::DrawnText(const QQuickItem& item) {
    // The displayed text has mask characters where a field hides its input, so a hidden password
    // is not found by its real text.
    if (item.inherits("QQuickTextInput")) return Property(item, "displayText");
    if (!item.inherits("QQuickText") && !item.inherits("QQuickTextEdit") && !item.inherits("CaptionItem")) return {};
    const std::string words = Property(item, "words");
    // An item without the "words" property reads as empty here and falls back to "text".
    return words.empty() ? Property(item, "text") : words;
}

std::vector<QQuickItem*> Sight::Find(const std::string& target, bool partly) {
    const QStringList path = QString::fromStdString(target).mid(1).split('/');
    std::vector<QQuickItem*> items = VisibleItems();
    std::erase_if(items, [&](const QQuickItem* item) {
        if (target.starts_with('#')) return !HasPath(item, path);
        std::string text = DrawnText(*item);
        // Lets "Read more" match a text that is broken over two lines. A target with a line break
        // of its own is compared as it is.
        if (target.find('\n') == target.npos) std::ranges::replace(text, '\n', ' ');
        return text.empty() || (partly ? text.find(target) == text.npos : text != target);
    });
    return items;
}

bool Sight::IsControl(const QQuickItem& item) {
    // Asks only whether the property exists, so a disabled control is still a control.
    return item.property("usable").isValid();
}

// Starts with the item itself. Null is allowed and gives null, so a hit test that found nothing
// can be passed straight in.
QQuickItem* Sight::ControlOf(QQuickItem* item) {
    while (item && !IsControl(*item)) item = item->parentItem();
    return item;
}

bool Sight::IsUsable(const QQuickItem& control) {
    return control.property("usable").toBool();
}

std::string Sight::TextIn(const QQuickItem& item) {
    // A control's own text stands for everything inside it. A masked one is passed over here, so
    // that only what is drawn gets out.
    if (IsControl(item) && !item.property("masked").toBool() && !Property(item, "text").empty())
        return Property(item, "text");
    std::string texts = DrawnText(item);
    for (const QQuickItem* child : item.childItems()) {
        const std::string text = child->isVisible() ? TextIn(*child) : "";
        // Children that show "Gold" and "5" give "Gold 5", and empty ones add no space.
        if (!text.empty()) texts += (texts.empty() ? "" : " ") + text;
    }
    return texts;
}

QRectF Sight::AreaOf(const QQuickItem& item) {
    return item.mapRectToScene(QRectF({}, item.size()));
}

std::optional<QPointF> Sight::ReachablePoint(QQuickItem& control) {
    const QRectF area = AreaOf(control);
    // The middle may be covered while a corner is free. For a control of 200 by 100 at (100, 50)
    // the points are (200, 100), (150, 75), (250, 75) and (150, 125).
    for (const QPointF share : {QPointF(.5, .5), QPointF(.25, .25), QPointF(.75, .25), QPointF(.25, .75)}) {
        const QPointF point = area.topLeft() + QPointF(area.width() * share.x(), area.height() * share.y());
        const bool onScreen = QRectF({}, Host::Window().size()).contains(point);
        // The nearest control around the hit must be this very one, so a point over a smaller
        // control nested inside it does not count.
        if (onScreen && ControlOf(Host::PressTargetAt(point)) == &control) return point;
    }
    return std::nullopt;
}

// Many items have no name, so the closest named ancestor speaks for them. Null gives "nothing".
std::string Sight::NameOf(const QQuickItem* item) {
    while (item && item->objectName().isEmpty()) item = item->parentItem();
    return item ? "#" + item->objectName().toStdString() : "nothing";
}
