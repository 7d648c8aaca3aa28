/*
 * Converts between the item's distance and a position from 0 to 1; both ways of scrolling end in
 * the item's own scrollTo.
 */
#include "engine/ui/ScrollView.h"

#include "engine/ui/detail/Host.h"

void ScrollView::OnAttach() {
    ListenBeforeNextFrame("distanceChanged", [this] { OnScrolled.Raise(); });
}

float ScrollView::Position() const {
    return InverseLerp(0, GetNumber("range"), GetNumber("distance"));
}

void ScrollView::SetPosition(float position) {
    // The range depends on the layout, so it is settled before being read.
    ForceLayout();
    ScrollToDistance(position * GetNumber("range"));
}

void ScrollView::ScrollTo(const Object& descendant) {
    ForceLayout();
    const QQuickItem* item = ItemOf(descendant);
    if (!item) return;
    // How far the descendant's centre lies from the view's: 300 against 200 adds 100 to the
    // distance.
    const QPointF miss = item->mapToItem(&Item(), item->boundingRect().center()) - Item().boundingRect().center();
    ScrollToDistance(GetNumber("distance") + float(GetBool("horizontal") ? miss.x() : miss.y()));
}

void ScrollView::ScrollToDistance(float distance) {
    QMetaObject::invokeMethod(&Item(), "scrollTo", Q_ARG(QVariant, distance));
}
