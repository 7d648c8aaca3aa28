#pragma once

#include <memory>
#include <string>

#include "engine/skeleton/SkeletonData.h"

/// A still picture: a rig at rest. It can be shown as it is, or laid over a skeleton as its texture, so there is one
/// type for both.
class Sprite {
public:
    static constexpr std::string_view EntryKind = "texture";

    explicit Sprite(SkeletonDataPtr rig) : rig(std::move(rig)) {}

    static std::shared_ptr<const Sprite> FromDrawing(std::string name, DrawingPtr drawing);
    /// The bundle's first texture; null when it has none that can be read.
    static std::shared_ptr<const Sprite> FromBundle(const Bundle& bundle);

    const std::string& Name() const { return rig->name; }
    const SkeletonDataPtr& Rig() const { return rig; }
    /// The whole picture as one drawing.
    const DrawingPtr& Flattened() const;
    const ArtBounds& Bounds() const { return Flattened()->Bounds(); }

private:
    SkeletonDataPtr rig;
    mutable DrawingPtr flattened;
};

using SpritePtr = std::shared_ptr<const Sprite>;
using TexturePtr = SpritePtr;
