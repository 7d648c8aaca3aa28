#include "engine/skeleton/Drawing.h"

#include <QPaintEngine>
#include <QPainter>
#include <QSvgRenderer>

#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/detail/Strokes.h"

namespace {

constexpr int PageSize = 100;

/// A paint device that paints nothing and notes every path that it is given.
class Recorder final : public QPaintDevice, QPaintEngine {
public:
    explicit Recorder(Strokes& strokes) : QPaintEngine(AllFeatures), strokes(strokes) {}

private:
    QPaintEngine* paintEngine() const override { return const_cast<Recorder*>(this); }
    int metric(PaintDeviceMetric which) const override {
        if (which == PdmDevicePixelRatio) return 1;
        return which == PdmDevicePixelRatioScaled ? static_cast<int>(devicePixelRatioFScale()) : PageSize;
    }

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return User; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}

    void drawPath(const QPainterPath& path) override { Record(path, painter()->brush()); }

    using QPaintEngine::drawPolygon;
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
        QPainterPath path;
        path.addPolygon(QList<QPointF>(points, points + count));
        path.setFillRule(mode == WindingMode ? Qt::WindingFill : Qt::OddEvenFill);
        if (mode != PolylineMode) path.closeSubpath();
        Record(path, mode == PolylineMode ? QBrush() : painter()->brush());
    }

    void Record(const QPainterPath& path, const QBrush& brush) {
        strokes.Add({path, painter()->pen(), brush, painter()->transform(), painter()->opacity()});
    }

    Strokes& strokes;
};

Strokes Parse(const std::string& svg) {
    Strokes strokes;
    // An image element would make the renderer open whatever file it names.
    if (svg.find("<image") != std::string::npos || svg.find(":image") != std::string::npos) return strokes;
    QSvgRenderer renderer(QByteArray::fromStdString(
        fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
                    R"(viewBox="0 0 {0} {0}" stroke-linejoin="round" stroke-linecap="round">{1}</svg>)",
                    PageSize, svg)));
    Recorder recorder(strokes);
    QPainter painter(&recorder);
    renderer.render(&painter, QRectF(0, 0, PageSize, PageSize));
    painter.end();
    return strokes;
}

/// The part of the polygon on the inner side of one edge, where `depth` is not negative.
QPolygonF Cut(const QPolygonF& polygon, auto depth) {
    QPolygonF kept;
    for (qsizetype i = 0; i < polygon.size(); ++i) {
        const QPointF from = polygon[i], to = polygon[(i + 1) % polygon.size()];
        const qreal fromDepth = depth(from), toDepth = depth(to);
        if (fromDepth >= 0) kept << from;
        if ((fromDepth >= 0) != (toDepth >= 0)) kept << from + (to - from) * fromDepth / (fromDepth - toDepth);
    }
    return kept;
}

/// Qt walks the whole outline of a shape however little of it shows, which for one tile of a meadow is nearly all of
/// the time. So the shape is cut down to the window, in pixels, first.
QPainterPath CutToWindow(const QPainterPath& path, const QTransform& toPixels, const QRectF& window) {
    QPainterPath cut;
    cut.setFillRule(path.fillRule());
    for (QPolygonF polygon : path.toSubpathPolygons(toPixels)) {
        polygon = Cut(polygon, [&](QPointF p) { return p.x() - window.left(); });
        polygon = Cut(polygon, [&](QPointF p) { return window.right() - p.x(); });
        polygon = Cut(polygon, [&](QPointF p) { return p.y() - window.top(); });
        cut.addPolygon(Cut(polygon, [&](QPointF p) { return window.bottom() - p.y(); }));
    }
    return cut;
}

/// A copy of the path that shares no data with it. To paint a path, Qt converts it into a form of its own that is as
/// large as the path again, and keeps that inside the path's shared data for as long as the path lives; a drawing's
/// strokes live as long as the program, so the copy is painted and the conversion goes with it.
QPainterPath Unshared(const QPainterPath& path) {
    QPainterPath copy = path;
    if (!copy.isEmpty()) copy.setElementPositionAt(0, path.elementAt(0).x, path.elementAt(0).y);
    return copy;
}

} // namespace

Drawing::Drawing(std::string svg) : svg(std::move(svg)) {}

Drawing::Drawing(Strokes strokes) : strokes(std::make_unique<Strokes>(std::move(strokes))) {}

Drawing::~Drawing() = default;

const ArtBounds& Drawing::Bounds() const {
    return GetStrokes().bounds;
}

const Strokes& Drawing::GetStrokes() const {
    if (!strokes) strokes = std::make_unique<Strokes>(Parse(svg));
    return *strokes;
}

void Strokes::Add(Stroke stroke) {
    const bool outlined = stroke.pen.style() != Qt::NoPen;
    if (!outlined && stroke.brush.style() == Qt::NoBrush) return;
    const qreal margin = outlined ? stroke.pen.widthF() / 2 * std::sqrt(std::abs(stroke.transform.determinant())) : 0;
    const QRectF box = stroke.transform.map(stroke.path).boundingRect().adjusted(-margin, -margin, margin, margin);
    stroke.bounds = {float(box.left()), float(box.top()), float(box.right()), float(box.bottom())};
    if (stroke.bounds.Empty() || !std::isfinite(stroke.bounds.Width() + stroke.bounds.Height())) return;
    bounds.Add(stroke.bounds);
    list.push_back(std::move(stroke));
}

void Strokes::Paint(QPainter& painter, const ArtBounds& patch) const {
    const QTransform base = painter.transform();
    const qreal opacity = painter.opacity();
    const QRectF window = base.mapRect(ToQt(patch)).adjusted(-1, -1, 1, 1);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    for (const Stroke& stroke : list) {
        if (!stroke.bounds.Overlaps(patch)) continue;
        painter.setOpacity(opacity * stroke.opacity);
        if (stroke.bounds.Width() > 2 * patch.Width() && stroke.pen.style() == Qt::NoPen && !stroke.brush.gradient()) {
            painter.resetTransform();
            painter.fillPath(CutToWindow(stroke.path, stroke.transform * base, window), stroke.brush);
            continue;
        }
        painter.setTransform(stroke.transform * base);
        painter.setPen(stroke.pen);
        painter.setBrush(stroke.brush);
        painter.drawPath(Unshared(stroke.path));
    }
    painter.restore();
}

void PaintSkeleton(QPainter& painter, const Skeleton& skeleton) {
    for (const Skeleton::PosedPiece& piece : skeleton.Pose()) {
        painter.save();
        painter.setTransform(ToQt(piece.transform), true);
        painter.setOpacity(painter.opacity() * piece.alpha);
        (*piece.drawing)->GetStrokes().Paint(painter, (*piece.drawing)->Bounds());
        painter.restore();
    }
}
