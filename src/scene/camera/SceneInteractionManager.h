#pragma once

#include "engine/runtime/Component.h"
#include "records/TroopCollection.h"
#include "scene/camera/CameraEvent.h"

#include <map>

/// Gives the camera's taps and drags their meaning. At home they select, move and deselect, and the season's gate opens
/// its window; in an attack a tap on the ground deploys what the player has chosen.
class SceneInteractionManager : public Component {
public:
    /// The direction that leads away from a wall beside this one, or zero when it stands alone.
    static Vector3 findWallBuildDirection(const BaseItemScript& wall);

    /// Shows the lines of the grid for a moment.
    void ShowGrid();

private:
    void Start() override;

    void OnItemTap(const CameraEvent& event);
    void OnItemDragStart(const CameraEvent& event);
    void OnItemDrag(const CameraEvent& event);
    void OnItemDragStop();
    void OnTapGround(const CameraEvent& event);

    Ref<BaseItemScript> dragItem;
    /// The levels that the tutorial's units fight at, which they point to.
    std::map<int, TroopCollection::Configuration> tutorialLevels;
    RoutineHandle hideGrid;
};
