#pragma once

#include <memory>
#include <optional>
#include <span>

#include <QRect>
#include <QSGNode>

#include "engine/math/Color.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/world/detail/RasterCache.h"

class QQuickItem;
class QSGImageNode;
class PaintedArtNode;
class KeptArtPicture;

/// The scene-graph node of an item that shows art. It is told everything afresh for each picture, hindmost first, and
/// changes only the nodes that differ. It uses image, transform and opacity nodes alone, which every backend draws.
///
/// It is itself a transform node, though it moves nothing: the software backend forgets where a plain node lies, and
/// would draw the pieces added to one later at the window's corner.
///
/// For the software backend it holds a single node that paints every piece itself. That backend works out, node by
/// node, which part of the window each one changes, and for a thousand pieces that costs more than painting them. The
/// world's node keeps a picture instead while the window rests, painted again only around the pieces that changed.
class ArtNode : public QSGTransformNode {
public:
    /// With `keepsPicture`, the software backend keeps a picture of all of the item while the window rests, and paints
    /// again only what changes: for an item as large as the window, whose art then changes in small places.
    explicit ArtNode(bool keepsPicture = false);
    ~ArtNode() override;

    /// Device pixels to one unit of the item, with the scales of all around it.
    static float PixelsPerUnit(const QQuickItem& item);

    /// What lies outside `view`, in the item's coordinates, is left out. `scaling` says that the art is shown at
    /// another scale than in the last picture, as in a zoom. With `holding`, which says that the view has not moved
    /// since the last picture, a thing that would move by less than a pixel may be shown as it was.
    void Begin(QQuickItem& item, const ArtBounds& view, bool scaling = false, bool holding = false);
    /// `thing` tells apart the things of one picture and finds each again in the next.
    void Add(std::span<const Skeleton::PosedPiece> pieces, const Affine& toItem, Color tint, bool grey,
             unsigned thing = 0);
    /// Shows a thing just as the last picture did, without working it out again, for one that the caller knows to
    /// be unchanged. False, and nothing shown, when that cannot be done: then it is added as usual.
    bool Repeat(unsigned thing);
    /// With a picture kept, where the last one was painted again, in the window's pixels; otherwise empty.
    std::vector<QRect> Repainted() const;
    void End();
    /// Whether all of this picture is as sharp as it should be. If not, the item draws again after the next step, by
    /// when more of it is painted.
    bool Sharp() const { return sharp; }

private:
    struct Quad {
        QSGTransformNode* transformNode;
        /// Made when first needed.
        QSGOpacityNode* opacityNode;
        QSGImageNode* imageNode;
        RasterCache::TilePtr tile;
        Affine transform;
    };

    void Show(const RasterCache::TilePtr& tile, const Affine& transform, float alpha, bool asShown);

    QQuickItem* item = nullptr;
    RasterCache* cache = nullptr;
    ArtBounds view;
    /// From the item to the window's pixels, when a software painter draws it and that is a plain scale and move.
    std::optional<Affine> toScreen;
    Affine fromScreen;
    ArtBounds screenView;
    float pixelsPerUnit = 1;
    bool sharp = true, rescaling = false;
    std::vector<Quad> quads;
    PaintedArtNode* painted = nullptr;
    std::unique_ptr<KeptArtPicture> kept;
    bool keepsPicture;
    size_t used = 0;
    std::vector<RasterCache::TilePtr> tiles;
};
