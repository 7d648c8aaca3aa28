/*
 * Makes still pictures from a drawing or a bundle's entry, each held as a rig, and merges a rig's
 * resting pieces into one drawing when first asked.
 */
#include "engine/skeleton/Sprite.h"

#include "engine/bundles/Bundle.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/detail/Strokes.h"

SpritePtr Sprite::FromDrawing(std::string name, DrawingPtr drawing) {
    SkeletonSkin skin{"default", {{"root"}}, {{0, std::move(drawing)}}};
    return std::make_shared<Sprite>(std::make_shared<SkeletonData>(SkeletonData{std::move(name), {std::move(skin)}}));
}

SpritePtr Sprite::FromBundle(const Bundle& bundle) {
    const Bundle::Entry* entry = bundle.FirstOfKind(EntryKind);
    SkeletonDataPtr rig = entry ? SkeletonData::Decode(entry->data) : nullptr;
    return rig ? std::make_shared<Sprite>(std::move(rig)) : nullptr;
}

const DrawingPtr& Sprite::Flattened() const {
    if (flattened) return flattened;
    const Skeleton skeleton(rig);
    const auto pieces = skeleton.RestPose();
    // A single opaque piece is handed out as it is, without copying strokes.
    if (pieces.size() == 1 && pieces.front().alpha == 1) return flattened = *pieces.front().drawing;

    Strokes all;
    for (const auto& piece : pieces) {
        for (Strokes::Stroke stroke : (*piece.drawing)->GetStrokes().list) {
            // The merged drawing has no pieces left to carry an alpha, so the strokes take it on:
            // 0.5 in a piece of 0.5 becomes 0.25.
            stroke.opacity *= piece.alpha;
            all.Add(std::move(stroke));
        }
    }
    return flattened = std::make_shared<Drawing>(std::move(all));
}
