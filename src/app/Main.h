#pragma once

#include "api/BaseView.h"
#include "engine/runtime/Component.h"
#include "state/catalogue/Items.h"

/// The starter of "MainScene": it fetches the catalogues, whose arrival opens the base.
class Main : public Component {
public:
    explicit Main(Ref<BaseView> base) : base(std::move(base)) {}

private:
    void Start() override { Items::LoadItemAssetBundle(base); }

    Ref<BaseView> base;
};
