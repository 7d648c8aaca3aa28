#pragma once

#include "core/windows/WindowScript.h"
#include "engine/world/WorldPin.h"
#include "sim/grid/PathFinder.h"

class BaseItemScript;

namespace Pathfinding {

/// A card over one cell of the base that tells what the path search knew of it: where it lies in the world and on
/// the grid, and its costs.
class NodeDebugInfo : public Element {
public:
    void Init(const Node& node);
    /// Writes the node's place and costs into the card, and moves the card over the node.
    void Refresh();
    /// The costs and the grid place take the colour; the world place keeps its own.
    void SetColor(Color color);

    const Node& Owner() const { return _owner; }

private:
    void Awake() override;

    Child<WorldPin> pin{this, ""};
    Child<Label> _txtWorldPosition{this, "WorldPosition"};
    Child<Label> _txtGridPosition{this, "GridPosition"};
    Child<Label> _txtHCost{this, "HCost"};
    Child<Label> _txtGCost{this, "GCost"};
    Child<Label> _txtFCost{this, "FCost"};
    Node _owner{{}, true};
};

/// Shows over the base what the path search looks at on the way from the avatar to the selected item, around the
/// walls, as a figment standing there would search in a battle. It searches again whenever the selection or the
/// avatar's cell changes; while it is switched off it shows nothing.
class PathfindingDebugger : public Component {
public:
    /// At most this many cards, the way itself first, so that a search through a maze does not bury the base.
    static constexpr std::size_t MostCards = 300;

    void SetShowing(bool showing);
    bool IsShowing() const { return showing; }
    /// The cards shown now.
    const std::vector<Ref<NodeDebugInfo>>& Cards() const { return cards; }

    Ref<NodeDebugInfo> CreateNodeDebugInfo(const Node& node);

private:
    void Update() override;
    void OnDestroy() override { Clear(); }
    void Show(Vector3 from, const Ref<BaseItemScript>& to);
    void Clear();

    bool showing = false;
    std::vector<Ref<NodeDebugInfo>> cards;
    Ref<BaseItemScript> shownTo;
    Vector3 shownFrom{-1, 0, -1};
    Ref<Object> layer;
};

} // namespace Pathfinding
