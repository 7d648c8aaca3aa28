#include "engine/world/detail/ArtNode.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QSGImageNode>

#include "engine/math/Interpolation.h"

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

void ArtNode::Begin(QQuickItem& forItem, const ArtBounds& newView) {
    item = &forItem;
    cache = &RasterCache::Of(*item->window());
    view = newView;
    pixelsPerUnit = PixelsPerUnit(*item);
    sharp = true;
    used = 0;
}

void ArtNode::Add(std::span<const Skeleton::PosedPiece> pieces, const Affine& toItem, Color tint, bool grey) {
    const float detail = LargestStretch(toItem) * pixelsPerUnit;
    if (!(detail > 0) || !std::isfinite(detail) || tint.a <= 0) return;
    const QRgb shade = qRgb(Shade(tint.r), Shade(tint.g), Shade(tint.b));
    for (const Skeleton::PosedPiece& piece : pieces) {
        const Affine transform = toItem * piece.transform;
        const ArtBounds box = transform((*piece.drawing)->Bounds());
        if (box.Empty() || !box.Overlaps(view)) continue;
        sharp &=
            cache->Fetch({*piece.drawing, detail * ExtraDetail(piece.transform), shade, grey, transform, view}, tiles);
        for (const auto& tile : tiles) Show(tile, transform, piece.alpha * Clamp01(tint.a));
        tiles.clear();
    }
}

void ArtNode::Show(const RasterCache::TilePtr& tile, const Affine& transform, float alpha) {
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
    for (; quads.size() > used; quads.pop_back()) delete quads.back().transformNode;
    if (!sharp) QMetaObject::invokeMethod(item, &QQuickItem::update, Qt::QueuedConnection);
}
