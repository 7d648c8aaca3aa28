#pragma once

#include "engine/runtime/Component.h"

class SpriteRenderer;

/// The land around the base: the picture of its world, the two waterfalls, the season's gate and the lines of the grid.
class Scenery : public Component {
public:
    static inline Ref<Scenery> instance;

    static constexpr Vector3 Middle{22, 0, 22};
    /// How much of the screen's plane around the middle every world's picture fills, in cells.
    static constexpr Vector2 VisibleSize{106, 62};

    /// Of several requests the last one stays on screen, in whatever order their pictures arrive.
    void ChangeWorld(int bgId, bool save);
    void EnableWaterfalls(bool enabled);

private:
    void Awake() override;
    void SetCorrectWaterfall(int bgId);

    Ref<SpriteRenderer> background;
    Ref<Object> waterfalls;
    int wantedWorld = 0;
};
