#pragma once

#include "engine/runtime/Owner.h"

#include <QImage>
#include <QPointer>
#include <QQuickItem>

#include <memory>
#include <optional>

/// For an image whose pixels are premultiplied ARGB.
void Recolor(QImage& image, QColor tint, bool grey);

/// An item that is painted once, at the number of pixels it covers, and then drawn as one image. Tint and grey are
/// applied to those pixels, because the software backend has no shaders.
class RasterItem : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QColor tint MEMBER tint NOTIFY lookChanged)
    Q_PROPERTY(bool grey MEMBER grey NOTIFY lookChanged)

public:
    RasterItem();
    ~RasterItem() override;

signals:
    void lookChanged();

protected:
    /// What tells one painting apart from another: the same look painted at the same size gives the same pixels, so a
    /// window that opens again finds them painted. `holds` keeps alive what the key names by its address.
    struct Look {
        QString key;
        std::shared_ptr<const void> holds;
    };

    /// The part of the item, or the area around it, that the image covers.
    virtual QRectF PaintedArea() const = 0;
    virtual QImage Paint(QSize pixels) const = 0;
    /// Nothing, when the look cannot be told: then it is painted each time.
    virtual std::optional<Look> Identity() const { return std::nullopt; }
    /// Whether `Paint` touches nothing that another item's painting touches, so that it may run on another thread
    /// while the window waits for it.
    virtual bool PaintsAlone() const { return false; }
    void Repaint();

private:
    class Painting;
    /// A new picture that the next synchronisation will want, and the key it is kept under.
    struct Due {
        QSize pixels;
        QString key;
    };

    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) override;
    void geometryChange(const QRectF& next, const QRectF& previous) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    QSize PixelsToPaint() const;
    QString KeyOf(const std::optional<Look>& look, QSize pixels) const;
    std::optional<Due> Awaits() const;
    /// Painted, recoloured and ready to be shown.
    QImage Finished(QSize pixels) const;

    Owner listening;
    QColor tint = Qt::white;
    bool grey = false;
    bool stale = true;
    QSize paintedPixels;
    /// Painted ahead, beside other items, for the synchronisation that follows.
    QString readyKey;
    QImage ready;
    /// The window's list of such items, which this one is on.
    QPointer<QObject> painting;
};
