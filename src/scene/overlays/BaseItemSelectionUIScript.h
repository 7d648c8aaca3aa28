#pragma once

#include "scene/overlays/ItemOverlay.h"

/// Marks the selected item: its name and level above it, its footprint in green or red below it, and four arrows when
/// it can be moved.
class BaseItemSelectionUIScript : public ItemOverlay {
public:
    BaseItemSelectionUIScript(Ref<BaseItemScript> item, bool showLevel, bool showArrows)
        : ItemOverlay(std::move(item), OverlayOrder::Names), showLevel(showLevel), showArrows(showArrows) {}

    void ShowGrid(bool isTrue);
    /// Green when the item may stay where it is, else red.
    void SetGridValid(bool isValid);

private:
    void Build() override;
    float PanelHeight() const override;
    void Update() override;
    void OnDestroy() override;
    void AddArrows();
    bool SpeaksForItsRow() const;

    bool showLevel;
    bool showArrows;
    Ref<WorldLabel> nameLabel;
    Ref<WorldLabel> levelLabel;
    Ref<SpriteRenderer> grid;
    Ref<Object> arrows;
};
