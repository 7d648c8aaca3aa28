#pragma once

#include <span>
#include <vector>

#include <QRect>
#include <QTransform>

/// One image that a picture paints, as a software painter lays it on the window.
struct PaintedPiece {
    /// Stands for the pixels: the same address, while the picture is held, means the same pixels.
    const void* image;
    QTransform transform;
    float alpha;
    bool filtered;
    /// The pixels that it may touch.
    QRect place;

    /// Alike when they paint the same pixels the same way.
    bool LooksLike(const PaintedPiece& other) const;
};

/// The places where two pictures, each painted in the order given, may differ: those of the pieces that one paints
/// and the other does not, and of those that are painted alike but in another order among the rest.
std::vector<QRect> ChangedPlaces(std::span<const PaintedPiece> before, std::span<const PaintedPiece> now);

/// At most `most` rectangles within `within` that together hold `places`, after widening each to squares of `cell`
/// pixels (larger ones when there are many places far apart), and joining those where that adds the least area.
std::vector<QRect> Cover(std::span<const QRect> places, const QRect& within, int cell, size_t most);
