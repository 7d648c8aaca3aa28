#include "engine/ui/detail/RasterItem.h"

#include "engine/ui/Screen.h"

#include <QSGImageNode>

namespace {

constexpr int MaxPixels = 4096;

} // namespace

void Recolor(QImage& image, QColor tint, bool grey) {
    if (!grey && tint == Qt::white) return;
    const auto scaled = [&](int value, int by) { return value * by * tint.alpha() / (255 * 255); };
    for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(image.bits()), std::size_t(image.sizeInBytes() / 4))) {
        const QRgb source = grey ? qRgba(qGray(pixel), qGray(pixel), qGray(pixel), qAlpha(pixel)) : pixel;
        pixel = qRgba(scaled(qRed(source), tint.red()), scaled(qGreen(source), tint.green()),
                      scaled(qBlue(source), tint.blue()), scaled(qAlpha(source), 255));
    }
}

RasterItem::RasterItem() {
    setFlag(ItemHasContents);
    connect(this, &RasterItem::lookChanged, this, &RasterItem::Repaint);
    Screen::OnResized().Add(&listening, [this] { update(); });
}

void RasterItem::Repaint() {
    stale = true;
    update();
}

void RasterItem::geometryChange(const QRectF& next, const QRectF& previous) {
    QQuickItem::geometryChange(next, previous);
    if (next.size() != previous.size()) update();
}

QSGNode* RasterItem::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) {
    const QRectF area = PaintedArea();
    const qreal density = Screen::CanvasScale() * window()->effectiveDevicePixelRatio();
    const QSize pixels = (area.size() * density).toSize().boundedTo({MaxPixels, MaxPixels});
    auto* node = static_cast<QSGImageNode*>(oldNode);
    if (!node || stale || pixels != paintedPixels) {
        delete node;
        QImage image = pixels.isEmpty() ? QImage() : Paint(pixels).convertedTo(QImage::Format_ARGB32_Premultiplied);
        if (image.isNull()) return nullptr;
        Recolor(image, tint, grey);
        node = window()->createImageNode();
        node->setTexture(window()->createTextureFromImage(image, QQuickWindow::TextureCanUseAtlas));
        node->setOwnsTexture(true);
        node->setSourceRect(image.rect());
        node->setFiltering(QSGTexture::Linear);
        stale = false;
        paintedPixels = pixels;
    }
    node->setRect(area);
    return node;
}
