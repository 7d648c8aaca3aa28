#include "scene/overlays/ItemOverlay.h"

#include "engine/world/Art.h"
#include "engine/world/Camera.h"
#include "engine/world/Renderers.h"
#include "scene/items/BaseItemScript.h"

namespace {

/// Between the centres of a bar's two ends, as markers/bar is drawn.
constexpr float BarLength = 1.6f;

} // namespace

float ItemOverlay::PanelScale() {
    const Ref<Camera> camera = Camera::Main();
    // From far away they shrink with the base, which they would otherwise bury, but no further than can be read.
    return camera ? std::min(camera->orthographicSize, 18.f) / 8 : 1;
}

void ItemOverlay::OnAttach() {
    panel = Object::Create("Panel", &GetObject());
    Build();
}

float ItemOverlay::StackAt(float height) {
    const float scale = PanelScale();
    panel->position = baseItem->ArtOrigin() + OnPanel({0, height});
    panel->scale = {scale, scale, scale};
    return height + PanelHeight() * scale;
}

Vector3 ItemOverlay::OnPanel(Vector2 place) {
    // Straight up rather than along the camera's up, so that overlays are sorted by where their items stand.
    return Camera::Right * place.x + Vector3{0, place.y / Camera::Up.y, 0};
}

Ref<Object> ItemOverlay::AddGroup(const std::string& name, Vector2 place, Ref<Object> parent) {
    const Ref<Object> group = Object::Create(name, parent ? parent : panel);
    group->position = OnPanel(place);
    return group;
}

Ref<SpriteRenderer> ItemOverlay::AddPicture(const std::string& rig, Vector2 place, Ref<Object> parent) {
    const Ref<Object> object = AddGroup(rig.substr(rig.find('/') + 1), place, parent);
    const auto picture = object->Add<SpriteRenderer>(Art::Picture(rig), WorldLayer::Overlay);
    picture->order = order++;
    return picture;
}

Ref<WorldLabel> ItemOverlay::AddLabel(const std::string& name, Vector2 place, float size, Ref<Object> parent) {
    const auto label = AddGroup(name, place, parent)->Add<WorldLabel>("", size);
    label->order = order++;
    return label;
}

void OverlayBar::AddBar(Ref<Object> parent) {
    AddPicture("markers/bar", {}, parent);
    leftEnd = AddPicture("markers/bar-end", {-BarLength / 2, 0}, parent);
    rightEnd = AddPicture("markers/bar-end", {}, parent);
    middle = AddPicture("markers/bar-middle", {-BarLength / 2, 0}, parent);
}

void OverlayBar::SetFill(float fraction, Color color) {
    const float length = BarLength * std::clamp(fraction, 0.f, 1.f);
    middle->GetObject().scale.x = length;
    rightEnd->GetObject().position = OnPanel({length - BarLength / 2, 0});
    for (const auto& part : {leftEnd, middle, rightEnd}) {
        part->tint = color;
        part->SetEnabled(length > 0);
    }
}
