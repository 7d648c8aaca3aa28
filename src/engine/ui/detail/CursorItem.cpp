/*
 * Rebuilds the pointer whenever the drawing, hot spot or size really changes; setting an equal
 * value does nothing.
 */
#include "engine/ui/detail/CursorItem.h"

#include "engine/ui/detail/PictureItem.h"

#include <QCursor>
#include <QPixmap>

void CursorItem::SetSource(const QString& name) {
    if (name == source) return;
    source = name;
    Apply();
}

void CursorItem::SetHotSpot(QPoint point) {
    if (point == hotSpot) return;
    hotSpot = point;
    Apply();
}

void CursorItem::SetSize(int pixels) {
    // A size of at least 1 also keeps the clamp in Apply valid.
    if (pixels == size || pixels <= 0) return;
    size = pixels;
    Apply();
}

void CursorItem::Apply() {
    if (source.isEmpty()) {
        unsetCursor();
    } else {
        const QPixmap picture = QPixmap::fromImage(PictureItem::RenderIcon(source, {size, size}));
        // Clamped only here: 40 in a 32 pixel picture becomes 31, but the property keeps 40.
        setCursor(QCursor(picture, std::clamp(hotSpot.x(), 0, size - 1), std::clamp(hotSpot.y(), 0, size - 1)));
    }
    emit cursorChanged();
}
