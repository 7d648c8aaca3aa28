#include "core/effects/BounceArrow.h"

#include "engine/runtime/Time.h"

#include <numbers>

void BounceArrow::Start() {
    startY = GetObject().position.y;
    width = GetObject().scale.x;
}

void BounceArrow::Update() {
    if (bounce) {
        GetObject().position = {0, startY - 0.5f + float(std::abs(std::fmod(1.5 * Time::Now(), 2) - 1)), 0};
        return;
    }
    // A flat picture turns by growing narrow and coming back mirrored.
    degrees = std::fmod(degrees + speed * Time::Delta, 360.f);
    GetObject().scale.x = width * std::cos(degrees * std::numbers::pi_v<float> / 180);
}
