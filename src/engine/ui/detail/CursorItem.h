#pragma once

#include <QQuickItem>

/// Gives the mouse pointer a drawing of content/icons while it is over the item, with its hot spot at the given point
/// of a `size` pixels square picture. It takes no clicks, so what lies under it works as before.
class CursorItem : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QString source READ Source WRITE SetSource NOTIFY cursorChanged)
    Q_PROPERTY(QPoint hotSpot READ HotSpot WRITE SetHotSpot NOTIFY cursorChanged)
    Q_PROPERTY(int size READ Size WRITE SetSize NOTIFY cursorChanged)

public:
    QString Source() const { return source; }
    void SetSource(const QString& name);
    QPoint HotSpot() const { return hotSpot; }
    void SetHotSpot(QPoint point);
    int Size() const { return size; }
    void SetSize(int pixels);

signals:
    void cursorChanged();

private:
    void Apply();

    QString source;
    QPoint hotSpot;
    int size = 32;
};
