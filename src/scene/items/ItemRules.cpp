/*
 * Pure calculations for items: screen angles and directions, the cells around a footprint, mine
 * yields and storage animations.
 */
#include "scene/items/ItemRules.h"

#include "core/util/Utilities.h"
#include "engine/world/Camera.h"
#include "scene/grid/GroundManager.h"

using enum Common::Direction;

// Picks the nearest listed angle: 80 is 29 from BOTTOM and 30 from BOTTOM_LEFT, so BOTTOM wins. A
// tie goes to the earlier entry, and negative angles give BOTTOM_RIGHT.
Common::Direction ItemRules::DirectionOfAngle(float angle) {
    constexpr std::pair<float, Common::Direction> angles[] = {
        {0, BOTTOM_RIGHT}, {51, BOTTOM}, {110, BOTTOM_LEFT}, {153, LEFT},
        {190, TOP_LEFT},   {220, TOP},   {290, TOP_RIGHT},   {357, RIGHT},
    };
    return std::ranges::min(angles, {}, [=](const auto& entry) { return std::abs(angle - entry.first); }).second;
}

float ItemRules::AngleOf(Vector3 from, Vector3 to) {
    // Both directions are projected first, so the angle is the one seen on screen.
    return Utilities::ClockwiseAngleOf3Points(Camera::Project({0, 0, -1}), {}, Camera::Project(to - from));
}

bool ItemRules::FacesLeft(Common::Direction direction) {
    return direction == TOP_LEFT || direction == LEFT || direction == BOTTOM_LEFT;
}

bool ItemRules::FacesAway(Common::Direction direction) {
    return direction == TOP_LEFT || direction == TOP || direction == TOP_RIGHT;
}

std::vector<Vector3> ItemRules::FrontCells(Vector3 corner, int size, bool back) {
    std::vector<Vector3> cells;
    const auto add = [&](int x, int z) {
        // Mirroring turns offset 2 of a size 2 item into -1, just outside the opposite edge.
        const Vector3 cell = corner + Vector3{float(back ? size - 1 - x : x), 0, float(back ? size - 1 - z : z)};
        if (GroundManager::IsInGrid(cell, 1, 1)) cells.push_back(cell);
    };
    for (int x = 0; x < size; ++x) add(x, size);
    // The corner is added last, and GetRandomFrontCellPosition depends on that.
    for (int z = 0; z <= size; ++z) add(size, z);
    return cells;
}

int ItemRules::Yield(float ratePerHour, int minutes) {
    // No mine holds this much, and a sum of two such amounts still fits.
    constexpr float Ceiling = 1e9f;
    // A rate of 100 over 45 minutes gives 75; fractions are cut off.
    return int(std::min(ratePerHour * (float(minutes) / 60), Ceiling));
}

const char* ItemRules::StorageFill(float fraction) {
    const double fill = fraction;
    return fill >= 0.95 ? "full" : fill >= 0.6 ? "medium" : fill >= 0.25 ? "shallow" : "empty";
}
