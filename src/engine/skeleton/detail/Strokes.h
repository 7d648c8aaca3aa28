#pragma once

#include <vector>

#include <QBrush>
#include <QPainterPath>
#include <QPen>
#include <QTransform>

#include "engine/skeleton/Affine.h"

class QPainter;
class Skeleton;

/// What painting a drawing comes down to. Each stroke knows its bounds, so that a small patch of a big drawing is
/// painted without going through the rest.
struct Strokes {
    struct Stroke {
        QPainterPath path;
        QPen pen;
        QBrush brush;
        QTransform transform;
        qreal opacity = 1;
        ArtBounds bounds;
    };

    std::vector<Stroke> list;
    ArtBounds bounds;

    void Add(Stroke stroke);
    /// Paints what touches `patch`, under the painter's transform and opacity.
    void Paint(QPainter& painter, const ArtBounds& patch) const;
};

inline QRectF ToQt(const ArtBounds& box) {
    return {box.left, box.top, box.Width(), box.Height()};
}

inline QTransform ToQt(const Affine& m) {
    return {m.a, m.b, m.c, m.d, m.x, m.y};
}

/// Paints the skeleton's present pose as vectors, which is exact but too slow for every frame.
void PaintSkeleton(QPainter& painter, const Skeleton& skeleton);
