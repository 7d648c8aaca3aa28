/*
 * Builds the marks of a selected item and keeps them current. Name and level lie in the panel,
 * while footprint and arrows hang from the overlay's own object at the item's foot. Update decides
 * each frame whether this item shows its texts and arrows, since one of several selected walls
 * speaks for all. The grid methods also change the item's SpineRenderer, and OnDestroy puts that
 * back.
 */
#include "scene/overlays/BaseItemSelectionUIScript.h"

#include "engine/runtime/Time.h"
#include "engine/world/Art.h"
#include "engine/world/Renderers.h"
#include "scene/SceneItems.h"
#include "scene/drawing/SpineRendererScript.h"
#include "scene/items/BaseItemScript.h"

namespace {

constexpr float NameSize = 0.62f;
constexpr float LevelSize = 0.48f;
constexpr int LargestGrid = 5;

struct MoveArrow {
    const char* rig;
    Vector3 way;
};
// Update pairs the arrow objects with this table by index, so AddArrows must create one for each
// entry, in this order.
constexpr MoveArrow MoveArrows[] = {{"markers/move-x-plus", {1, 0, 0}},
                                    {"markers/move-x-minus", {-1, 0, 0}},
                                    {"markers/move-z-plus", {0, 0, 1}},
                                    {"markers/move-z-minus", {0, 0, -1}}};

} // namespace

void BaseItemSelectionUIScript::Build() {
    levelLabel = AddLabel("LevelLabel", {0, 0.3f}, LevelSize);
    levelLabel->tint = Color::Rgb(0xffe3a1);
    // Without a level line below it the name moves down by half a unit, as PanelHeight does.
    nameLabel = AddLabel("NameLabel", {0, showLevel ? 0.9f : 0.4f}, NameSize);
    nameLabel->SetText(baseItem->isTroop ? baseItem->fullTroopData->name : baseItem->fullItemData->name);

    // Not a child of the panel, so PanelScale does not resize it and it keeps covering the item's
    // cells.
    const Ref<Object> footprint = Object::Create("Grid", &GetObject());
    footprint->position = baseItem->ArtOrigin();
    grid = footprint->Add<SpriteRenderer>();
    SetGridValid(!baseItem->IsMisplaced());
    ShowGrid(true);
    if (showArrows) AddArrows();
    // Fills in the level and places the arrows at once instead of a frame later.
    Update();
}

void BaseItemSelectionUIScript::AddArrows() {
    arrows = Object::Create("Arrows", &GetObject());
    arrows->position = baseItem->ArtOrigin();
    for (const MoveArrow& arrow : MoveArrows) {
        const auto view = Object::Create(arrow.rig, arrows)->Add<SpriteRenderer>(Art::Picture(arrow.rig));
        // The far two go behind the item, like anything else on the ground there.
        if (arrow.way.x + arrow.way.z > 0) continue;
        view->layer = WorldLayer::Overlay;
        view->order = OverlayOrder::MoveArrows;
    }
}

float BaseItemSelectionUIScript::PanelHeight() const {
    return showLevel ? 1.35f : 0.85f;
}

bool BaseItemSelectionUIScript::SpeaksForItsRow() const {
    // With two or more walls selected, only the one that is selectedItem shows its name, level and
    // arrows.
    return SceneItems::Live().selectedWalls.size() < 2 || SceneItems::Live().selectedItem == baseItem;
}

void BaseItemSelectionUIScript::Update() {
    const bool speaks = SpeaksForItsRow();
    nameLabel->SetEnabled(speaks);
    levelLabel->SetText(speaks && showLevel ? "Level " + std::to_string(baseItem->GetLevel()) : "");
    if (!arrows) return;

    arrows->SetActive(speaks);
    // Arrows grow when the view is far out but never drop below full size: a PanelScale of 2 gives
    // 1.6, and 1 gives 1.
    const float scale = std::max(1.f, PanelScale() * 0.8f);
    const float nod = 0.1f * float(std::sin(Time::Now() * 5));
    const auto objects = arrows->Children();
    for (size_t i = 0; i < objects.size(); ++i) {
        // Half the item's width plus a gap: for a grid size of 3 at scale 1 the arrow sways
        // between 2.1 and 2.3 from the middle.
        objects[i]->position = MoveArrows[i].way * (float(baseItem->GridSize()) / 2 + (0.7f + nod) * scale);
        objects[i]->scale = {scale, scale, scale};
    }
}

void BaseItemSelectionUIScript::ShowGrid(bool isTrue) {
    grid->SetEnabled(isTrue);
    // The item's own plot and this grid take turns, so that one shows at a time.
    baseItem->SpineRenderer->ShowPlot(!isTrue);
}

void BaseItemSelectionUIScript::SetGridValid(bool isValid) {
    // Keeps the picture's name within sizes 1 to 5; a larger item gets the grid of 5.
    const int size = std::clamp(baseItem->GridSize(), 1, LargestGrid);
    // A troop has the same ring whether its place is valid or not.
    grid->SetSprite(Art::Picture(
        baseItem->isTroop ? "markers/ring" : fmt::format("markers/grid-{}-{}", isValid ? "green" : "red", size)));
    // A misplaced item or a preview is lifted above the others, so that its grid isn't covered by
    // them.
    const bool raised = !isValid || baseItem->isPreview;
    grid->layer = raised ? WorldLayer::Overlay : WorldLayer::Marks;
    grid->order = OverlayOrder::HeldGrid;
    baseItem->SpineRenderer->SetRaised(raised);
    baseItem->SpineRenderer->SetBlocked(!isValid);
}

// The renderer belongs to the item, which would otherwise stay raised, blocked or without its plot
// once deselected.
void BaseItemSelectionUIScript::OnDestroy() {
    baseItem->SpineRenderer->SetRaised(false);
    baseItem->SpineRenderer->SetBlocked(false);
    baseItem->SpineRenderer->ShowPlot(true);
}
