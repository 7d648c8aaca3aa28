#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

/// Art is drawn in units of its own, with y down; this many make one cell of the world.
constexpr float ArtUnitsPerCell = 50;

struct ArtPoint {
    float x = 0, y = 0;
};

/// An upright rectangle with y down, which is empty until something is added to it.
struct ArtBounds {
    float left = 0, top = 0, right = 0, bottom = 0;

    float Width() const { return right - left; }
    float Height() const { return bottom - top; }
    ArtPoint Centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
    bool Empty() const { return !(right > left && bottom > top); }
    bool Contains(ArtPoint p) const { return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom; }
    bool Overlaps(const ArtBounds& o) const {
        return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
    }
    void Add(const ArtBounds& o) {
        if (o.Empty()) return;
        *this = Empty() ? o
                        : ArtBounds{std::min(left, o.left), std::min(top, o.top), std::max(right, o.right),
                                    std::max(bottom, o.bottom)};
    }
    bool operator==(const ArtBounds&) const = default;
};

/// A transform of the plane, with its numbers in the order of SVG's `matrix`. In `a * b`, b is applied first.
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, x = 0, y = 0;

    static Affine Move(float x, float y) { return {1, 0, 0, 1, x, y}; }
    static Affine Scale(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
    /// Clockwise on the screen.
    static Affine Turn(float degrees) {
        const float radians = degrees * std::numbers::pi_v<float> / 180;
        const float sine = std::sin(radians), cosine = std::cos(radians);
        return {cosine, sine, -sine, cosine, 0, 0};
    }
    /// Lays (x, z) of the ground down as the camera sees it.
    static Affine Ground() {
        constexpr float across = std::numbers::sqrt2_v<float> / 2;
        return {across, -0.5f, -across, -0.5f, 0, 0};
    }

    Affine operator*(const Affine& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,     a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.x + c * o.y + x, b * o.x + d * o.y + y};
    }
    ArtPoint operator()(ArtPoint p) const { return {a * p.x + c * p.y + x, b * p.x + d * p.y + y}; }
    ArtBounds operator()(const ArtBounds& box) const {
        const ArtPoint centre = (*this)(box.Centre());
        const float halfWidth = (std::abs(a) * box.Width() + std::abs(c) * box.Height()) / 2;
        const float halfHeight = (std::abs(b) * box.Width() + std::abs(d) * box.Height()) / 2;
        return {centre.x - halfWidth, centre.y - halfHeight, centre.x + halfWidth, centre.y + halfHeight};
    }
    /// How much longer things become, taken over all directions.
    float Magnification() const { return std::sqrt(std::abs(a * d - b * c)); }

    bool operator==(const Affine&) const = default;
};
