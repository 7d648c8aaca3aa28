#pragma once

#include <QQuickItem>

/// What a player can see and reach among the items on screen.
namespace Sight {

/// In the order in which they were made, parents first.
std::vector<QQuickItem*> VisibleItems();
/// The words that this item itself draws; empty for most.
std::string DrawnText(const QQuickItem& item);
/// The visible items that a target names; with `partly`, a text need only contain it.
std::vector<QQuickItem*> Find(const std::string& target, bool partly = false);

bool IsControl(const QQuickItem& item);
/// The item itself or its nearest ancestor that is a control; null when there is none.
QQuickItem* ControlOf(QQuickItem* item);
bool IsUsable(const QQuickItem& control);
/// A control's own text, or else the texts drawn inside an item.
std::string TextIn(const QQuickItem& item);

QRectF AreaOf(const QQuickItem& item);
/// A point of the control at which a press reaches it, its middle if that will do.
std::optional<QPointF> ReachablePoint(QQuickItem& control);
/// The nearest named item at or above this one, for messages.
std::string NameOf(const QQuickItem* item);

} // namespace Sight
