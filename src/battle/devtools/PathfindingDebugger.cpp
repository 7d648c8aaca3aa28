#include "battle/devtools/PathfindingDebugger.h"

#include "engine/world/WorldPin.h"
#include "scene/SceneItems.h"
#include "scene/SceneManager.h"
#include "scene/grid/GroundManager.h"
#include "scene/items/BaseItemScript.h"

namespace Pathfinding {

namespace {

constexpr Color OnTheWay = Color::Rgb(0x1f8a4c);
constexpr Color LookedAt = Color::Rgb(0x6b5b8c);
constexpr Color Blocked = Color::Rgb(0xc0392b);

/// The cell that a walker standing on the position searches from.
Vector3 CellOf(Vector3 position) {
    return {float(int(position.x)), 0, float(int(position.z))};
}

} // namespace

void NodeDebugInfo::Awake() {
    pin->pivot = {0.5f, 0.5f};
    // Above the names and bars of the items, which would hide the way to them.
    pin->order = 45;
}

void NodeDebugInfo::Init(const Node& node) {
    _owner = node;
    Refresh();
}

void NodeDebugInfo::Refresh() {
    const Vector3 world = _owner.WorldPosition();
    // The ground is x and z; y is up and always 0 for a cell.
    _txtWorldPosition->SetText(fmt::format("({},{})", world.x, world.z));
    _txtGridPosition->SetText(fmt::format("({},{})", _owner.CellPosition().x, _owner.CellPosition().z));
    _txtFCost->SetText(fmt::format("F {}", _owner.fCost()));
    _txtGCost->SetText(fmt::format("G {}", _owner.gCost));
    _txtHCost->SetText(fmt::format("H {}", _owner.hCost));
    // The card stands over the middle of its cell.
    GetObject().position = world + Vector3{0.5f, 0, 0.5f};
}

void NodeDebugInfo::SetColor(Color color) {
    for (const Ref<Label>* label : {&_txtGCost, &_txtFCost, &_txtHCost, &_txtGridPosition}) (*label)->SetColor(color);
}

Ref<NodeDebugInfo> PathfindingDebugger::CreateNodeDebugInfo(const Node& node) {
    if (!layer) layer = Object::Create("PathfindingNodes", SceneManager::instance->ItemsContainer);
    const auto card = Templates::Create<NodeDebugInfo>("NodeDebugInfo", layer);
    card->Init(node);
    return card;
}

void PathfindingDebugger::SetShowing(bool now) {
    showing = now;
    Clear();
}

void PathfindingDebugger::Update() {
    if (!showing || !GroundManager::instance) return;
    const Ref<BaseItemScript>& to = SceneItems::Live().selectedItem;
    const Vector3 from = SceneManager::instance->AvatarInstance
                             ? CellOf(SceneManager::instance->AvatarInstance->GetPosition())
                             : Vector3{};
    if (to != shownTo || from != shownFrom) Show(from, to);
}

void PathfindingDebugger::Show(Vector3 from, const Ref<BaseItemScript>& to) {
    Clear();
    shownTo = to;
    shownFrom = from;
    if (!to) return;
    std::vector<Node> nodes = GroundManager::instance->TracePath(from, to->GetPosition(), true);
    // The way first, then the cells nearest to it.
    std::ranges::sort(nodes, {}, [](const Node& node) {
        return std::tuple(!node.onPath, node.fCost(), node.CellPosition().x, node.CellPosition().z);
    });
    if (nodes.size() > MostCards) nodes.erase(nodes.begin() + MostCards, nodes.end());
    for (const Node& node : nodes) {
        const Ref<NodeDebugInfo> card = CreateNodeDebugInfo(node);
        card->SetColor(!node.IsWalkable() ? Blocked : node.onPath ? OnTheWay : LookedAt);
        cards.push_back(card);
    }
}

void PathfindingDebugger::Clear() {
    for (const Ref<NodeDebugInfo>& card : cards)
        if (card) card->GetObject().Destroy();
    cards.clear();
    shownTo = {};
    shownFrom = {-1, 0, -1};
}

} // namespace Pathfinding
