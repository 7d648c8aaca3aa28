#pragma once

#include <memory>
#include <string>

#include "engine/skeleton/Affine.h"

struct Strokes;

/// A vector picture that never changes, given as the elements of an SVG Tiny document. It is parsed when first used,
/// and can then be painted at any size.
class Drawing {
public:
    explicit Drawing(std::string svg);
    explicit Drawing(Strokes strokes);
    ~Drawing();

    const std::string& Svg() const { return svg; }
    /// Empty when the SVG draws nothing or cannot be read.
    const ArtBounds& Bounds() const;
    const Strokes& GetStrokes() const;

private:
    std::string svg;
    mutable std::unique_ptr<Strokes> strokes;
};

using DrawingPtr = std::shared_ptr<const Drawing>;
