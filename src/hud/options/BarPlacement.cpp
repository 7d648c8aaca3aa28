#include "hud/options/BarPlacement.h"

#include <algorithm>

namespace {

constexpr float Margin = 24;
constexpr float Gap = 16;
/// The item's own name and level stand over its art.
constexpr float NameRoom = 110;
/// The reading button and the buttons beside it.
constexpr float BottomRow = 252;
/// The counters along the top.
constexpr float TopRow = 200;

} // namespace

Vector2 PlaceOptionBar(const ItemOnScreen& item, Vector2 bar, Vector2 canvas) {
    const float lowest = canvas.y - BottomRow - bar.y;
    const float highest = std::min(TopRow, lowest);
    const float middle = (item.left + item.right) / 2;
    const float centred = std::clamp(middle - bar.x / 2, Margin, std::max(Margin, canvas.x - bar.x - Margin));

    if (const float below = item.foot + Gap; below <= lowest) return {centred, below};
    if (const float above = item.tip - NameRoom - bar.y; above >= highest) return {centred, above};
    const float level = std::clamp((item.foot + item.tip - bar.y) / 2, highest, lowest);
    if (item.right + Gap + bar.x <= canvas.x - Margin) return {item.right + Gap, level};
    if (item.left - Gap - bar.x >= Margin) return {item.left - Gap - bar.x, level};
    return {centred, (item.foot + item.tip) / 2 < canvas.y / 2 ? lowest : highest};
}
