/*
 * Works out, separately for each screen axis, the shift that returns a view to within the bound.
 */
#include "scene/camera/CameraBoundScript.h"

#include "engine/world/Camera.h"

#include <algorithm>

Vector2 CameraBoundScript::Correction(const Rect& view) const {
    const Vector2 offCentre = view.Center() - Camera::Project(GetObject().WorldPosition());
    const Vector2 slack = (size - view.Size()) / 2;
    const auto back = [](float offset, float room) {
        // With room 3, an offset of 5 gives -2.
        return room > 0 ? std::clamp(offset, -room, room) - offset : -offset;
    };
    return {back(offCentre.x, slack.x), back(offCentre.y, slack.y)};
}
