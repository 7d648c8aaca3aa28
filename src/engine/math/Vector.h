/*
 * Does float arithmetic on vectors and rectangles by value: the operators return new objects, and
 * only += and -= change their left side. Length, Normalized and Distance build on SqrLength. Rect
 * counts its left and lower edges as inside and its right and upper ones as outside, which
 * supposes that width and height are not negative.
 */
#pragma once

#include <cmath>

/// A point or direction on the screen or in a drawing, with y up.
struct Vector2 {
    float x = 0;
    float y = 0;

    // Skips the square root, so compare it with a squared distance: (3, 4) gives 25 here and 5
    // from Length.
    float SqrLength() const { return x * x + y * y; }
    float Length() const { return std::sqrt(SqrLength()); }
    /// The zero vector stays zero.
    Vector2 Normalized() const { return Length() > 1e-5f ? *this / Length() : Vector2{}; }

    bool operator==(const Vector2&) const = default;
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator+(Vector2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vector2 operator-(Vector2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vector2 operator*(float factor) const { return {x * factor, y * factor}; }
    // A zero divisor gives infinities or NaN, which is why Normalized tests the length before
    // dividing.
    constexpr Vector2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    Vector2& operator+=(Vector2 other) { return *this = *this + other; }
    Vector2& operator-=(Vector2 other) { return *this = *this - other; }
};

/// A point or direction in the world: x and z run along the grid, y is up.
struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    float SqrLength() const { return x * x + y * y + z * z; }
    float Length() const { return std::sqrt(SqrLength()); }
    /// The zero vector stays zero.
    Vector3 Normalized() const { return Length() > 1e-5f ? *this / Length() : Vector3{}; }

    bool operator==(const Vector3&) const = default;
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator+(Vector3 other) const { return {x + other.x, y + other.y, z + other.z}; }
    constexpr Vector3 operator-(Vector3 other) const { return {x - other.x, y - other.y, z - other.z}; }
    // Scales each axis by its own factor; this is neither the dot nor the cross product.
    constexpr Vector3 operator*(Vector3 other) const { return {x * other.x, y * other.y, z * other.z}; }
    constexpr Vector3 operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
    constexpr Vector3 operator/(float divisor) const { return {x / divisor, y / divisor, z / divisor}; }
    Vector3& operator+=(Vector3 other) { return *this = *this + other; }
    Vector3& operator-=(Vector3 other) { return *this = *this - other; }
};

inline float Distance(Vector2 a, Vector2 b) {
    return (a - b).Length();
}

inline float Distance(Vector3 a, Vector3 b) {
    return (a - b).Length();
}

/// An upright rectangle; (x, y) is its lower left corner.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    float Right() const { return x + width; }
    float Top() const { return y + height; }
    Vector2 Center() const { return {x + width / 2, y + height / 2}; }
    Vector2 Size() const { return {width, height}; }
    // A point on an edge shared by two rectangles belongs to one of them: with x = 0 and width =
    // 10, a point at 10 is outside, but inside a neighbour that starts at 10.
    bool Contains(Vector2 point) const { return point.x >= x && point.x < Right() && point.y >= y && point.y < Top(); }
    // Rectangles that only touch do not overlap: spans 0 to 10 and 10 to 15 fail at 10 < 10.
    bool Overlaps(const Rect& other) const {
        return x < other.Right() && other.x < Right() && y < other.Top() && other.y < Top();
    }
    bool operator==(const Rect&) const = default;
};
