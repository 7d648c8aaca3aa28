#include "engine/world/detail/ArtNode.h"

#include <memory>

#include <QPainter>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGRenderNode>
#include <QSGRendererInterface>
#include <QThreadPool>

#include "engine/math/Interpolation.h"
#include "engine/skeleton/detail/Strokes.h"
#include "engine/ui/detail/SideBySide.h"

/// Paints what an art node shows with the software backend's painter, in the order given.
class PaintedArtNode : public QSGRenderNode {
public:
    struct Draw {
        RasterCache::TilePtr tile;
        QTransform transform;
        float alpha;
        bool filtered;
    };

    explicit PaintedArtNode(QQuickWindow& window) : window(window) {}

    void Begin() {
        draws.clear();
        places.clear();
        bounds = {};
    }
    void Add(const RasterCache::TilePtr& tile, const Affine& transform, float alpha, bool filtered) {
        if (tile->image.isNull()) return;
        const QTransform qt = ToQt(transform);
        draws.push_back({tile, qt, alpha, filtered});
        places.push_back(qt.mapRect(tile->place));
        bounds |= places.back();
    }
    void End() { markDirty(DirtyMaterial); }

    RenderingFlags flags() const override { return BoundedRectRendering; }
    QRectF rect() const override { return bounds; }
    StateFlags changedStates() const override { return {}; }

    void render(const RenderState* state) override {
        auto* painter = static_cast<QPainter*>(
            window.rendererInterface()->getResource(&window, QSGRendererInterface::PainterResource));
        if (!painter) return;
        const QRegion* clip = state->clipRegion();
        const QTransform toWindow = matrix()->toTransform();
        // The painter copies an image straight onto the window only within a single rectangle; within a region of
        // several it goes span by span, which costs many times more. So the region is painted one rectangle at a time.
        // Without a clip the whole window is open to it; an empty clip, as of a tile scrolled out of its list, leaves
        // nothing.
        std::vector<QRect> parts;
        if (!clip)
            parts.push_back(window.contentItem()->boundingRect().toAlignedRect());
        else
            parts.assign(clip->begin(), clip->end());
        if (parts.empty()) return;
        // Where each piece lands on the window, worked out once for all the rectangles and bands.
        shown.clear();
        const bool moves = toWindow.type() <= QTransform::TxTranslate;
        for (size_t i = 0; i < draws.size(); ++i) {
            shown.push_back({draws[i].transform * toWindow,
                             moves ? places[i].translated(toWindow.dx(), toWindow.dy()) : toWindow.mapRect(places[i])});
        }
        if (PaintInBands(*painter, parts)) return;
        for (const QRect& part : parts) {
            painter->setTransform({});
            painter->setClipRect(part, Qt::ReplaceClip);
            Paint(*painter, 0, part);
        }
    }

private:
    /// The window is painted in bands of rows, by the game's thread and helper threads at once, each band with a
    /// painter of its own on those rows of the window's pixels, so that no two touch the same pixel. False when the
    /// window's pixels cannot be reached so, or there is too little to paint to share out.
    bool PaintInBands(QPainter& painter, const std::vector<QRect>& parts) {
        constexpr int Bands = 8;
        constexpr qint64 LeastPixels = 64 * 1024;
        QPaintDevice* device = painter.device();
        if (!device || device->devType() != QInternal::Image) return false;
        auto& pixels = *static_cast<QImage*>(device);
        if (pixels.devicePixelRatio() != 1 || pixels.depth() != 32 || !painter.worldTransform().isIdentity() ||
            painter.compositionMode() != QPainter::CompositionMode_SourceOver)
            return false;
        QRect within;
        qint64 area = 0;
        for (const QRect& part : parts) {
            within |= part;
            area += qint64(part.width()) * part.height();
        }
        within &= pixels.rect();
        if (area < LeastPixels || within.height() < 2 * Bands) return false;

        const auto paintBand = [&, this](int band) {
            const int top = within.top() + within.height() * band / Bands;
            const int bottom = within.top() + within.height() * (band + 1) / Bands;
            // Shares the window's pixels: const, so that they are not copied.
            QImage rows(const_cast<uchar*>(pixels.constScanLine(top)), pixels.width(), bottom - top,
                        pixels.bytesPerLine(), pixels.format());
            QPainter bandPainter(&rows);
            const QRect bandRect(pixels.rect().left(), top, pixels.width(), bottom - top);
            for (const QRect& part : parts) {
                const QRect inBand = part & bandRect;
                if (inBand.isEmpty()) continue;
                bandPainter.setTransform({});
                bandPainter.setClipRect(inBand.translated(0, -top), Qt::ReplaceClip);
                Paint(bandPainter, top, inBand);
            }
        };
        SideBySide(Helpers(), Bands, [&](size_t band) { paintBand(int(band)); });
        return true;
    }

    /// The window's painting threads, made with it and gone with it.
    QThreadPool& Helpers() const {
        constexpr auto Name = "painters";
        if (auto* pool = window.findChild<QThreadPool*>(Name, Qt::FindDirectChildrenOnly)) return *pool;
        auto* pool = new QThreadPool(&window);
        pool->setObjectName(Name);
        pool->setMaxThreadCount(3);
        pool->setExpiryTimeout(-1);
        return *pool;
    }

    /// Paints `part` of the window on a painter whose first row is the window's row `top`.
    void Paint(QPainter& painter, int top, const QRect& windowPart) {
        const qreal opacity = inheritedOpacity();
        bool filtering = false;
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        // Every piece has a clear rim, so filtering alone smooths its edges, as on OpenGL. With antialiasing on, the
        // painter would fill a scaled image as a path, at several times the cost.
        painter.setRenderHint(QPainter::Antialiasing, false);
        const QRectF part = windowPart.translated(0, -top);
        for (size_t i = 0; i < draws.size(); ++i) {
            const Draw& draw = draws[i];
            const QRectF visible = shown[i].place.translated(0, -top) & part;
            if (visible.isEmpty()) continue;
            const QTransform& m = shown[i].transform;
            const QTransform transform =
                top == 0 ? m : QTransform(m.m11(), m.m12(), m.m21(), m.m22(), m.dx(), m.dy() - top);
            if (std::exchange(filtering, draw.filtered) != draw.filtered)
                painter.setRenderHint(QPainter::SmoothPixmapTransform, draw.filtered);
            painter.setOpacity(opacity * draw.alpha);
            // Qt hands a filtered image of more than some 96 rows to its threads, and waking them costs more than
            // the rows: such an image is drawn in bands.
            constexpr int Band = 88;
            if (!draw.filtered || visible.height() <= Band) {
                painter.setTransform(transform);
                painter.drawImage(draw.tile->place, draw.tile->image, draw.tile->source);
                continue;
            }
            const QRect rows = visible.toAlignedRect();
            for (int row = rows.top(); row <= rows.bottom(); row += Band) {
                painter.setTransform({});
                painter.setClipRect(QRect(rows.left(), row, rows.width(), Band) & part.toAlignedRect());
                painter.setTransform(transform);
                painter.drawImage(draw.tile->place, draw.tile->image, draw.tile->source);
            }
            painter.setTransform({});
            painter.setClipRect(part.toAlignedRect());
        }
    }

    QQuickWindow& window;
    std::vector<Draw> draws;
    /// Where each draw lies in the item, and, while rendering, on the window.
    std::vector<QRectF> places;
    struct OnWindow {
        QTransform transform;
        QRectF place;
    };
    std::vector<OnWindow> shown;
    QRectF bounds;
};

namespace {

/// A tint is painted into the texture, so a changing one is held to few shades.
int Shade(float channel) {
    return static_cast<int>(std::lround(Clamp01(channel) * 51)) * 5;
}

float LargestStretch(const Affine& m) {
    return std::sqrt(std::max(m.a * m.a + m.b * m.b, m.c * m.c + m.d * m.d));
}

/// Squashing and breathing do not call for a new texture; swelling to a multiple of the size does.
float ExtraDetail(const Affine& pose) {
    const float stretch = LargestStretch(pose);
    return stretch < 1.3f ? 1 : stretch < 2.6f ? 2 : 4;
}

} // namespace

float ArtNode::PixelsPerUnit(const QQuickItem& item) {
    return float(QLineF(item.mapToScene({0, 0}), item.mapToScene({0, 1})).length() *
                 item.window()->effectiveDevicePixelRatio());
}

void ArtNode::Begin(QQuickItem& forItem, const ArtBounds& newView, bool scaling) {
    item = &forItem;
    rescaling = scaling;
    cache = &RasterCache::Of(*item->window());
    view = newView;
    pixelsPerUnit = PixelsPerUnit(*item);
    sharp = true;
    used = 0;

    // On the processor an image that is only moved by whole pixels is copied, where a scaled or turned one is
    // filtered pixel by pixel at many times the cost. So what keeps still is painted as it is seen.
    toScreen.reset();
    QQuickWindow& window = *item->window();
    if (window.rendererInterface()->graphicsApi() != QSGRendererInterface::Software) return;
    if (!painted) appendChildNode(painted = new PaintedArtNode(window));
    painted->Begin();
    const qreal ratio = window.effectiveDevicePixelRatio();
    const QPointF origin = item->mapToScene({0, 0}) * ratio, across = item->mapToScene({1, 0}) * ratio - origin,
                  down = item->mapToScene({0, 1}) * ratio - origin;
    const qreal scale = across.x();
    constexpr qreal Tolerance = 1e-6;
    if (!(scale > 0) || std::abs(across.y()) > Tolerance * scale || std::abs(down.x()) > Tolerance * scale ||
        std::abs(down.y() - scale) > Tolerance * scale)
        return;
    toScreen = Affine{float(scale), 0, 0, float(scale), float(origin.x()), float(origin.y())};
    fromScreen = Affine::Scale(float(1 / scale), float(1 / scale)) * Affine::Move(-toScreen->x, -toScreen->y);
    screenView = (*toScreen)(view);
}

void ArtNode::Add(std::span<const Skeleton::PosedPiece> pieces, const Affine& toItem, Color tint, bool grey) {
    const float detail = LargestStretch(toItem) * pixelsPerUnit;
    if (!(detail > 0) || !std::isfinite(detail) || tint.a <= 0) return;
    const QRgb shade = qRgb(Shade(tint.r), Shade(tint.g), Shade(tint.b));
    for (const Skeleton::PosedPiece& piece : pieces) {
        const Affine transform = toItem * piece.transform;
        const ArtBounds box = transform((*piece.drawing)->Bounds());
        if (box.Empty() || !box.Overlaps(view)) continue;
        const float alpha = piece.alpha * Clamp01(tint.a);
        // While the scale changes from one picture to the next, as in a zoom, no piece stands at a size that it was
        // painted at as shown, so that is not looked for.
        if (toScreen && !rescaling) {
            QPoint at;
            if (cache->FetchAsShown({*piece.drawing, 0, shade, grey, *toScreen * transform, screenView}, at, tiles)) {
                for (const auto& tile : tiles) Show(tile, fromScreen * Affine::Move(at.x(), at.y()), alpha, true);
                tiles.clear();
                continue;
            }
        }
        // If it keeps still, the next pictures show it as shown.
        if (toScreen) sharp = false;
        sharp &=
            cache->Fetch({*piece.drawing, detail * ExtraDetail(piece.transform), shade, grey, transform, view}, tiles);
        for (const auto& tile : tiles) Show(tile, transform, alpha, false);
        tiles.clear();
    }
}

void ArtNode::Show(const RasterCache::TilePtr& tile, const Affine& transform, float alpha, bool asShown) {
    if (painted) return painted->Add(tile, transform, alpha, !asShown);
    const bool isNew = used == quads.size();
    if (isNew) quads.push_back({new QSGTransformNode, nullptr, item->window()->createImageNode()});
    Quad& quad = quads[used++];
    if (quad.tile != tile) {
        quad.imageNode->setTexture(tile->texture.get());
        quad.imageNode->setSourceRect(tile->source);
        quad.imageNode->setRect(tile->place);
        quad.tile = tile;
    }
    if (quad.transform != transform) {
        const Affine& m = quad.transform = transform;
        QMatrix4x4 matrix(m.a, m.c, 0, m.x, m.b, m.d, 0, m.y, 0, 0, 1, 0, 0, 0, 0, 1);
        // This notes that the matrix is flat, without which the renderer would not batch the node.
        matrix.optimize();
        quad.transformNode->setMatrix(matrix);
    }
    if (isNew) {
        quad.imageNode->setFiltering(QSGTexture::Linear);
        quad.transformNode->appendChildNode(quad.imageNode);
        appendChildNode(quad.transformNode);
    }
    if (alpha < 1 && !quad.opacityNode) {
        quad.opacityNode = new QSGOpacityNode;
        quad.transformNode->removeChildNode(quad.imageNode);
        quad.opacityNode->appendChildNode(quad.imageNode);
        quad.transformNode->appendChildNode(quad.opacityNode);
    }
    if (quad.opacityNode) quad.opacityNode->setOpacity(alpha);
}

void ArtNode::End() {
    if (painted) painted->End();
    for (; quads.size() > used; quads.pop_back()) delete quads.back().transformNode;
}
