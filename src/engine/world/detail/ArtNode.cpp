#include "engine/world/detail/ArtNode.h"

#include <memory>
#include <unordered_map>

#include <QPainter>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGRenderNode>
#include <QSGRendererInterface>
#include <QThreadPool>

#include "engine/math/Interpolation.h"
#include "engine/skeleton/detail/Strokes.h"
#include "engine/ui/detail/Host.h"
#include "engine/ui/detail/SideBySide.h"
#include "engine/world/detail/ChangedArea.h"

/// What a software painter draws for an art node, in order, and how it paints any part of that on pixels of its own.
class ArtDrawing {
public:
    struct Draw {
        RasterCache::TilePtr tile;
        QTransform transform;
        float alpha;
        bool filtered;
    };

    void Clear() {
        draws.clear();
        places.clear();
    }
    /// False, and nothing drawn, for a tile that has no pixels yet.
    bool Add(const RasterCache::TilePtr& tile, const Affine& transform, float alpha, bool filtered) {
        if (tile->image.isNull()) return false;
        const QTransform onItem = ToQt(transform);
        draws.push_back({tile, onItem, alpha, filtered});
        places.push_back(onItem.mapRect(tile->place));
        return true;
    }
    void Add(const Draw& draw, const QRectF& place) {
        draws.push_back(draw);
        places.push_back(place);
    }
    size_t Size() const { return draws.size(); }
    const Draw& operator[](size_t i) const { return draws[i]; }
    /// Where a draw lies in the item.
    const QRectF& Place(size_t i) const { return places[i]; }
    void Swap(ArtDrawing& other) {
        std::swap(draws, other.draws);
        std::swap(places, other.places);
    }

    /// Paints `parts` of `pixels`, on which the item's point p lies at `toPixels`(p), by the given opacity. With a
    /// `ground`, each part is first filled with it.
    void PaintOn(QPainter& painter, const std::vector<QRect>& parts, const QTransform& toPixels, qreal opacity,
                 const QColor& ground, QThreadPool& helpers, qint64 leastToShare = 64 * 1024) {
        if (parts.empty()) return;
        // Where each piece lands, worked out once for all the parts and bands.
        shown.clear();
        const bool moves = toPixels.type() <= QTransform::TxTranslate;
        for (size_t i = 0; i < draws.size(); ++i)
            shown.push_back({draws[i].transform * toPixels,
                             moves ? places[i].translated(toPixels.dx(), toPixels.dy()) : toPixels.mapRect(places[i])});
        if (PaintInBands(painter, parts, opacity, ground, helpers, leastToShare)) return;
        for (const QRect& part : parts) {
            painter.setTransform({});
            painter.setClipRect(part, Qt::ReplaceClip);
            Paint(painter, 0, part, opacity, ground);
        }
    }

private:
    /// The pixels are painted in bands of rows, by this thread and helper threads at once, each band with a painter
    /// of its own on those rows, so that no two touch the same pixel. False when the pixels cannot be reached so, or
    /// there is too little to paint to share out.
    bool PaintInBands(QPainter& painter, const std::vector<QRect>& parts, qreal opacity, const QColor& ground,
                      QThreadPool& helpers, qint64 leastPixels) {
        constexpr int Bands = 8;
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
        if (area < leastPixels || within.height() < 2 * Bands) return false;

        const auto paintBand = [&, this](int band) {
            const int top = within.top() + within.height() * band / Bands;
            const int bottom = within.top() + within.height() * (band + 1) / Bands;
            // Shares the pixels: const, so that they are not copied.
            QImage rows(const_cast<uchar*>(pixels.constScanLine(top)), pixels.width(), bottom - top,
                        pixels.bytesPerLine(), pixels.format());
            QPainter bandPainter(&rows);
            const QRect bandRect(pixels.rect().left(), top, pixels.width(), bottom - top);
            for (const QRect& part : parts) {
                const QRect inBand = part & bandRect;
                if (inBand.isEmpty()) continue;
                bandPainter.setTransform({});
                bandPainter.setClipRect(inBand.translated(0, -top), Qt::ReplaceClip);
                Paint(bandPainter, top, inBand, opacity, ground);
            }
        };
        SideBySide(helpers, Bands, [&](size_t band) { paintBand(int(band)); });
        return true;
    }

    /// Paints `part` of the pixels on a painter whose first row is their row `top`.
    void Paint(QPainter& painter, int top, const QRect& pixelsPart, qreal opacity, const QColor& ground) {
        bool filtering = false;
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        // Every piece has a clear rim, so filtering alone smooths its edges, as on OpenGL. With antialiasing on, the
        // painter would fill a scaled image as a path, at several times the cost.
        painter.setRenderHint(QPainter::Antialiasing, false);
        const QRectF part = pixelsPart.translated(0, -top);
        if (ground.isValid()) {
            painter.setOpacity(1);
            painter.fillRect(part, ground);
        }
        for (size_t i = 0; i < draws.size(); ++i) {
            const Draw& draw = draws[i];
            // Most pieces lie outside the part, and are passed over by comparing their edges alone.
            const QRectF& place = shown[i].place;
            if (place.left() >= part.right() || place.right() <= part.left() || place.top() - top >= part.bottom() ||
                place.bottom() - top <= part.top())
                continue;
            const QRectF visible = place.translated(0, -top) & part;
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

    std::vector<Draw> draws;
    /// Where each draw lies in the item.
    std::vector<QRectF> places;
    struct OnPixels {
        QTransform transform;
        QRectF place;
    };
    /// While painting, where each draw lies on the pixels.
    std::vector<OnPixels> shown;
};

namespace {

/// The painting threads of a window, made with it and gone with it.
QThreadPool& PaintersOf(QQuickWindow& window) {
    constexpr auto Name = "painters";
    if (auto* pool = window.findChild<QThreadPool*>(Name, Qt::FindDirectChildrenOnly)) return *pool;
    auto* pool = new QThreadPool(&window);
    pool->setObjectName(Name);
    pool->setMaxThreadCount(3);
    pool->setExpiryTimeout(-1);
    return *pool;
}

} // namespace

/// Paints what an art node shows with the software backend's painter, in the order given, as the window is rendered.
/// The renderer takes the whole of its bounds as painted, and hands all of them to the window system.
class PaintedArtNode : public QSGRenderNode {
public:
    explicit PaintedArtNode(QQuickWindow& window) : window(window) {}

    ArtDrawing drawing;

    void Begin() {
        drawing.Clear();
        bounds = {};
    }
    void Add(const RasterCache::TilePtr& tile, const Affine& transform, float alpha, bool filtered) {
        if (drawing.Add(tile, transform, alpha, filtered)) bounds |= drawing.Place(drawing.Size() - 1);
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
        // The painter copies an image straight onto the window only within a single rectangle; within a region of
        // several it goes span by span, which costs many times more. So the region is painted one rectangle at a time.
        // Without a clip the whole window is open to it; an empty clip, as of a tile scrolled out of its list, leaves
        // nothing.
        std::vector<QRect> parts;
        if (!clip)
            parts.push_back(window.contentItem()->boundingRect().toAlignedRect());
        else
            parts.assign(clip->begin(), clip->end());
        drawing.PaintOn(*painter, parts, matrix()->toTransform(), inheritedOpacity(), {}, PaintersOf(window));
    }

private:
    QQuickWindow& window;
    QRectF bounds;
};

/// Shows the kept picture again within its rectangle, where the world changed. It covers that rectangle with opaque
/// pixels, so that the renderer neither paints what lies beneath it there nor hands more than its rectangle to the
/// window system.
class KeptPatch : public QSGRenderNode {
public:
    explicit KeptPatch(QQuickWindow& window) : window(window) {}

    RenderingFlags flags() const override { return BoundedRectRendering | OpaqueRendering; }
    QRectF rect() const override { return area; }
    StateFlags changedStates() const override { return {}; }
    void render(const RenderState* state) override {
        auto* painter = static_cast<QPainter*>(
            window.rendererInterface()->getResource(&window, QSGRendererInterface::PainterResource));
        if (!painter || !pixels || part.isEmpty()) return;
        // The picture's pixels are the window's device pixels: its first lies where the item's point `origin` is
        // shown. Painted in device pixels, the copy is straight, without any scaling.
        const qreal ratio = painter->device()->devicePixelRatio();
        const QPointF corner = matrix()->toTransform().map(origin) * ratio;
        const QPoint at(int(std::lround(corner.x())), int(std::lround(corner.y())));
        const QRect shown = part.translated(at);
        const auto inDevicePixels = [ratio](const QRect& rect) {
            return QRectF(QPointF(rect.topLeft()) * ratio, QSizeF(rect.size()) * ratio).toAlignedRect();
        };
        painter->setTransform(QTransform::fromScale(1 / ratio, 1 / ratio));
        painter->setOpacity(1);
        painter->setCompositionMode(QPainter::CompositionMode_Source);
        const auto copy = [&](const QRect& rect) {
            if (rect.isEmpty()) return;
            painter->setClipRect(rect, Qt::ReplaceClip);
            painter->drawImage(rect.topLeft(), *pixels, rect.translated(-at));
        };
        if (const QRegion* clip = state->clipRegion())
            for (const QRect& rect : *clip) copy(inDevicePixels(rect) & shown);
        else
            copy(shown);
    }

    /// Its rectangle in the item, the same in the picture's pixels, and the point of the item where they start.
    QRectF area;
    QRect part;
    QPointF origin;
    const QImage* pixels = nullptr;

private:
    QQuickWindow& window;
};

/// The world as the software backend shows it while the window rests: a picture of the whole item, kept from one
/// frame to the next and painted again only where it changed, where patches above it show it again. A node that
/// painted all of it itself would be taken as painted all over whenever any part of it is shown again, and handed to
/// the window system whole; the picture's own image node shows it where something above the world changed.
class KeptArtPicture {
public:
    /// How a thing is tinted and faded as a whole.
    struct Look {
        QRgb shade;
        bool grey;
        float fade;
        bool operator==(const Look&) const = default;
    };

    /// The picture goes beneath the patches once it has pixels: the renderer reads a node's image when it is added.
    KeptArtPicture(QQuickWindow& window, QSGNode& parent)
        : window(window), imageNode(window.createImageNode()), patches(new QSGTransformNode) {
        parent.appendChildNode(patches);
    }
    ~KeptArtPicture() {
        delete imageNode;
        delete patches;
    }
    KeptArtPicture(const KeptArtPicture&) = delete;
    KeptArtPicture& operator=(const KeptArtPicture&) = delete;

    /// With `holding`, a thing whose pieces would all move by less than a pixel keeps the pose it was painted in.
    /// `scale` is the pixels to a unit of the item.
    void Begin(bool holding, qreal scale) {
        // What the last picture painted stays until this one is worked out, and holds its images until then.
        drawing.Swap(drawn);
        std::swap(pieces, drawnPieces);
        std::swap(things, drawnThings);
        std::swap(poses, drawnPoses);
        drawing.Clear();
        pieces.clear();
        things.clear();
        poses.clear();
        drawnThingAt.clear();
        for (const Thing& thing : drawnThings) drawnThingAt.emplace(thing.number, &thing);
        holds = holding;
        pixelsPerUnit = scale;
        repeated = 0;
    }
    /// Shows a thing as the last picture did, when all of it was shown as shown then. False, and nothing shown, when
    /// it was not.
    bool Repeat(unsigned number, RasterCache& cache) {
        const auto found = drawnThingAt.find(number);
        if (found == drawnThingAt.end()) return false;
        const Thing& thing = *found->second;
        for (size_t k = thing.first; k < thing.first + thing.count; ++k)
            if (drawn[k].filtered) return false;
        StartThing(number, thing.look);
        for (size_t k = thing.first; k < thing.first + thing.count; ++k) {
            drawing.Add(drawn[k], drawn.Place(k));
            cache.Touch(drawn[k].tile);
        }
        // The pose it was painted in stays what later poses are held against.
        for (size_t k = thing.firstPose; k < thing.firstPose + thing.poseCount; ++k)
            poses.push_back(std::move(drawnPoses[k]));
        things.back().poseCount = thing.poseCount;
        repeated += thing.count;
        return true;
    }
    /// Shows a thing as the last picture did, when it looks the same and each of its pieces would move by less than
    /// three quarters of a pixel: a slow sway or breath would otherwise have it painted again in every picture for a
    /// change that can hardly be seen. The pieces of a thing move together, so that none slips against another.
    bool Holds(unsigned number, std::span<const Skeleton::PosedPiece> posed, const Affine& toItem, const Look& look,
               RasterCache& cache) {
        constexpr float Unseen = 0.75f;
        if (!holds) return false;
        const auto found = drawnThingAt.find(number);
        if (found == drawnThingAt.end()) return false;
        const Thing& thing = *found->second;
        if (thing.look != look || thing.poseCount != posed.size()) return false;
        const float most = Unseen / float(pixelsPerUnit);
        for (size_t k = 0; k < posed.size(); ++k) {
            const Pose& then = drawnPoses[thing.firstPose + k];
            const Skeleton::PosedPiece& now = posed[k];
            if (then.drawing != *now.drawing || then.alpha != now.alpha) return false;
            const Affine transform = toItem * now.transform;
            const ArtBounds& box = then.drawing->Bounds();
            for (const ArtPoint corner : {ArtPoint{box.left, box.top}, ArtPoint{box.right, box.top},
                                          ArtPoint{box.left, box.bottom}, ArtPoint{box.right, box.bottom}}) {
                const ArtPoint a = transform(corner), b = then.transform(corner);
                if (std::hypot(a.x - b.x, a.y - b.y) >= most) return false;
            }
        }
        return Repeat(number, cache);
    }
    /// The pieces added after this belong to the thing of this number, until the next, posed as given.
    void StartThing(unsigned number, const Look& look, std::span<const Skeleton::PosedPiece> posed = {},
                    const Affine& toItem = {}) {
        EndThing();
        things.push_back({number, drawing.Size(), 0, look, poses.size(), posed.size()});
        for (const Skeleton::PosedPiece& piece : posed)
            poses.push_back({*piece.drawing, toItem * piece.transform, piece.alpha});
    }
    void Add(const RasterCache::TilePtr& tile, const Affine& transform, float alpha, bool filtered) {
        drawing.Add(tile, transform, alpha, filtered);
    }
    /// Where the last picture was painted again, in its pixels.
    const std::vector<QRect>& Repainted() const { return repainted; }

    /// Paints what changed of the picture of `view`, the item's rectangle, at `scale` pixels to a unit, and tells the
    /// renderer where.
    void End(const QRectF& view, qreal scale) {
        EndThing();
        // Where most things were worked out afresh, as when the view moves, most of the picture changes: it is
        // painted whole without looking for what did.
        const bool mostlyNew = repeated < drawing.Size() / 2;
        const QTransform toPixels(scale, 0, 0, scale, -view.left() * scale, -view.top() * scale);
        for (size_t i = 0; i < drawing.Size(); ++i) {
            const ArtDrawing::Draw& draw = drawing[i];
            // A filtered image may tint the pixel next to those it covers.
            const int rim = draw.filtered ? 2 : 1;
            pieces.push_back({draw.tile.get(), draw.transform, draw.alpha, draw.filtered,
                              toPixels.mapRect(drawing.Place(i)).toAlignedRect().adjusted(-rim, -rim, rim, rim)});
        }
        const QSize size = (view.size() * scale).toSize();
        const bool fresh = pixels.size() != size || shownView != view;
        if (fresh) {
            pixels = QImage(size, QImage::Format_RGB32);
            // The texture shares these pixels, so that what is painted on them is what the renderer shows.
            texture.reset(window.createTextureFromImage(
                QImage(pixels.bits(), pixels.width(), pixels.height(), pixels.bytesPerLine(), pixels.format())));
            imageNode->setTexture(texture.get());
            imageNode->setRect(view);
            imageNode->setSourceRect(QRectF(QPointF(), QSizeF(size)));
            if (!imageNode->parent()) patches->parent()->insertChildNodeBefore(imageNode, patches);
            shownView = view;
        }
        std::vector<QRect> changed;
        const QRect whole = pixels.rect();
        bool all = fresh || mostlyNew;
        if (!all) {
            changed = Cover(ChangedPlaces(drawnPieces, pieces), whole, PatchCell, MostPatches);
            qint64 area = 0;
            for (const QRect& rect : changed) area += qint64(rect.width()) * rect.height();
            all = area > qint64(whole.width()) * whole.height() / 2;
        }
        drawnPieces.clear();
        drawn.Clear();
        if (all) changed.assign(1, whole);
        repainted = changed;
        if (!changed.empty()) {
            QPainter painter(&pixels);
            // Waking the helpers costs more than they save on the few small places that change, and a resting window
            // is in no hurry.
            drawing.PaintOn(painter, changed, toPixels, 1, window.color(), PaintersOf(window),
                            all ? 64 * 1024 : qint64(whole.width()) * whole.height() / 2);
        }
        if (all) {
            imageNode->markDirty(QSGNode::DirtyMaterial);
            changed.clear();
        }
        // Where a patch was and is no more, the picture's image node shows it again, once.
        const size_t shownPatches = std::max(changed.size(), patchesInUse);
        for (size_t i = 0; i < shownPatches; ++i) {
            if (i == size_t(patches->childCount())) patches->appendChildNode(new KeptPatch(window));
            auto* patch = static_cast<KeptPatch*>(patches->childAtIndex(int(i)));
            patch->area = i < changed.size() ? toPixels.inverted().mapRect(QRectF(changed[i])) : QRectF();
            patch->part = i < changed.size() ? changed[i] : QRect();
            patch->origin = view.topLeft();
            patch->pixels = &pixels;
            patch->markDirty(QSGNode::DirtyMaterial);
        }
        patchesInUse = changed.size();
    }

private:
    struct Pose {
        DrawingPtr drawing;
        Affine transform;
        float alpha;
    };
    struct Thing {
        unsigned number;
        size_t first, count;
        Look look;
        /// Its pieces' poses in `poses`, in the item.
        size_t firstPose, poseCount;
    };

    void EndThing() {
        if (!things.empty()) things.back().count = drawing.Size() - things.back().first;
    }

    /// Changes are told in squares of this many pixels, in at most so many rectangles: the renderer's work on a
    /// region grows with its rectangles times the nodes of the window.
    static constexpr int PatchCell = 16;
    static constexpr size_t MostPatches = 24;

    QQuickWindow& window;
    QSGImageNode* imageNode;
    QSGTransformNode* patches;
    size_t patchesInUse = 0;
    QImage pixels;
    std::unique_ptr<QSGTexture> texture;
    QRectF shownView;
    ArtDrawing drawing, drawn;
    std::vector<PaintedPiece> pieces, drawnPieces;
    std::vector<Thing> things, drawnThings;
    std::vector<Pose> poses, drawnPoses;
    std::unordered_map<unsigned, const Thing*> drawnThingAt;
    bool holds = false;
    qreal pixelsPerUnit = 1;
    /// Draws shown as in the last picture.
    size_t repeated = 0;
    std::vector<QRect> repainted;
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

ArtNode::ArtNode(bool keepsPicture) : keepsPicture(keepsPicture) {}

ArtNode::~ArtNode() = default;

void ArtNode::Begin(QQuickItem& forItem, const ArtBounds& newView, bool scaling, bool holding) {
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
    const qreal ratio = window.effectiveDevicePixelRatio();
    const QPointF origin = item->mapToScene({0, 0}) * ratio, across = item->mapToScene({1, 0}) * ratio - origin,
                  down = item->mapToScene({0, 1}) * ratio - origin;
    const qreal scale = across.x();
    constexpr qreal Tolerance = 1e-6;
    if (scale > 0 && std::abs(across.y()) <= Tolerance * scale && std::abs(down.x()) <= Tolerance * scale &&
        std::abs(down.y() - scale) <= Tolerance * scale) {
        toScreen = Affine{float(scale), 0, 0, float(scale), float(origin.x()), float(origin.y())};
        fromScreen = Affine::Scale(float(1 / scale), float(1 / scale)) * Affine::Move(-toScreen->x, -toScreen->y);
        screenView = (*toScreen)(view);
    }
    // A picture is kept only of what is shown upright, pixel for pixel, and only while the window rests: while it is
    // used, nearly everything moves, and the whole is painted straight onto the window.
    if (keepsPicture && toScreen && Host::Resting()) {
        if (painted) delete std::exchange(painted, nullptr);
        if (!kept) kept = std::make_unique<KeptArtPicture>(window, *this);
        kept->Begin(holding, toScreen->a);
        return;
    }
    kept.reset();
    if (!painted) appendChildNode(painted = new PaintedArtNode(window));
    painted->Begin();
}

void ArtNode::Add(std::span<const Skeleton::PosedPiece> pieces, const Affine& toItem, Color tint, bool grey,
                  unsigned thing) {
    const QRgb shade = qRgb(Shade(tint.r), Shade(tint.g), Shade(tint.b));
    if (kept) {
        const KeptArtPicture::Look look{shade, grey, Clamp01(tint.a)};
        if (kept->Holds(thing, pieces, toItem, look, *cache)) return;
        kept->StartThing(thing, look, pieces, toItem);
    }
    const float detail = LargestStretch(toItem) * pixelsPerUnit;
    if (!(detail > 0) || !std::isfinite(detail) || tint.a <= 0) return;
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

std::vector<QRect> ArtNode::Repainted() const {
    return kept ? kept->Repainted() : std::vector<QRect>{};
}

bool ArtNode::Repeat(unsigned thing) {
    return kept && kept->Repeat(thing, *cache);
}

void ArtNode::Show(const RasterCache::TilePtr& tile, const Affine& transform, float alpha, bool asShown) {
    if (kept) return kept->Add(tile, transform, alpha, !asShown);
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
    if (kept) kept->End(ToQt(view), toScreen->a);
    if (painted) painted->End();
    for (; quads.size() > used; quads.pop_back()) delete quads.back().transformNode;
}
