/*
 * Shows a tappable pointer that bounces over an item, in a gold tone until SetColor gives it
 * another.
 */
#include "scene/overlays/GuidanceArrow.h"

#include "engine/runtime/Time.h"
#include "engine/world/Renderers.h"

void GuidanceArrow::Build() {
    arrow = AddPicture("markers/pointer", {});
    arrow->tappable = true;
    SetColor(Color::Rgb(0xffc53d));
}

void GuidanceArrow::SetColor(Color color) {
    arrow->tint = color;
}

void GuidanceArrow::Update() {
    // The absolute value folds the sine's lower half up, so the arrow moves between 0 and 0.4 and
    // turns sharply at the bottom.
    arrow->GetObject().position = OnPanel({0, 0.4f * float(std::abs(std::sin(Time::Now() * 4)))});
}
