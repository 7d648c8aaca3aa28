#include "scene/RegisterScene.h"

#include "engine/runtime/Templates.h"
#include "scene/devtools/DeveloperTools.h"
#include "scene/devtools/PathfindingDebugger.h"
#include "scene/items/RegisterItems.h"

void RegisterScene() {
    RegisterItems();
    Templates::Register<DeveloperTools>("DeveloperTools", "scene/devtools/DeveloperTools.qml");
    Templates::Register<Pathfinding::NodeDebugInfo>("NodeDebugInfo", "scene/devtools/NodeDebugInfo.qml");
}
