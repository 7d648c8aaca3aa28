#pragma once

#include <algorithm>

inline float Clamp01(float value) {
    return std::clamp(value, 0.f, 1.f);
}

/// Runs past both ends, as easings that overshoot need.
template <class T>
T LerpUnclamped(T from, T to, float t) {
    return from + (to - from) * t;
}

template <class T>
T Lerp(T from, T to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where `value` lies between the two ends, from 0 to 1; 0 when they are equal.
inline float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// A step of at most `maxDistance` from one vector to another.
template <class Vector>
Vector MoveTowards(Vector from, Vector to, float maxDistance) {
    const float distance = (to - from).Length();
    return distance <= maxDistance || distance == 0 ? to : from + (to - from) / distance * maxDistance;
}
