/*
 * Hands the whole registration over to RegisterItems(), with nothing of its own.
 */
#include "scene/RegisterScene.h"

#include "scene/items/RegisterItems.h"

void RegisterScene() {
    RegisterItems();
}
