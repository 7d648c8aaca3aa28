#pragma once

#include "engine/runtime/Component.h"
#include "state/catalogue/Items.h"

/// The starter of "MainScene": it fetches the catalogues, whose arrival opens the base.
class Main : public Component {
    void Start() override { Items::LoadItemAssetBundle(); }
};
