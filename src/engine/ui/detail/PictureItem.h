#pragma once

#include "engine/ui/detail/RasterItem.h"

class QSvgRenderer;

/// Shows an icon by name, or any drawing, keeping its proportions: inside the item, or with `cover` all over it.
class PictureItem : public RasterItem {
    Q_OBJECT
    Q_PROPERTY(QString source READ Source WRITE SetSource NOTIFY drawingChanged)
    Q_PROPERTY(bool cover MEMBER cover NOTIFY lookChanged)
    Q_PROPERTY(qreal aspect READ Aspect NOTIFY drawingChanged)

public:
    struct Drawing {
        QSizeF naturalSize;
        std::function<QImage(QSize pixels)> render;
        /// The same for the same drawing, and alive while it is: pictures of it that were painted before are shown
        /// again. Without one, it is painted anew each time.
        std::shared_ptr<const void> identity;
    };

    static QImage Render(QSvgRenderer& svg, QSize pixels);
    static QImage RenderIcon(const QString& name, QSize pixels);

    QString Source() const { return source; }
    void SetSource(const QString& name);
    void SetDrawing(Drawing newDrawing);
    QSizeF NaturalSize() const { return drawing.naturalSize; }
    /// Width over height; 1 while nothing is shown.
    qreal Aspect() const;

signals:
    void drawingChanged();

private:
    QRectF PaintedArea() const override;
    QImage Paint(QSize pixels) const override { return drawing.render(pixels); }
    std::optional<Look> Identity() const override;

    QString source;
    Drawing drawing;
    bool cover = false;
};
