#pragma once

#include <QQuickItem>

#include <optional>

#include "engine/world/Renderers.h"

/// The item below all UI. It draws what the main camera sees, when that has changed, and takes the pointer events that
/// no UI wants.
class WorldItem : public QQuickItem {
public:
    /// Made in the game's window when first asked for.
    static WorldItem& Instance();

    /// Whether what is in view has changed since it was last drawn.
    bool AwaitsDrawing() const { return redrawAsked; }
    /// Where the software backend painted the world again for the last picture of a resting window, in the window's
    /// pixels: all of it, or only around what changed. Empty while the window is used, and with OpenGL.
    const std::vector<QRect>& Repainted() const { return repainted; }

    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) override;

private:
    /// All that decides how one renderer looks on the screen.
    struct Sighting {
        const WorldRenderer* renderer;
        unsigned number, revision;
        WorldLayer layer;
        float rank, tieBreak;
        Affine toItem;
        Color tint;
        bool grey;

        bool operator==(const Sighting&) const = default;
    };

    explicit WorldItem(QQuickItem& layer);

    ArtBounds View() const;
    std::vector<Sighting> Look() const;
    void RedrawIfChanged();
    Vector2 FromScene(QPointF point) const;

    bool eventFilter(QObject*, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent*) override {}
    void mouseDoubleClickEvent(QMouseEvent*) override {}
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void wheelEvent(QWheelEvent* event) override;
    void touchEvent(QTouchEvent* event) override;

    std::vector<Sighting> drawn;
    bool redrawAsked = false, drawnSharp = true, drawnResting = false;
    std::pair<Vector2, float> cameraView;
    /// The camera's pixels to a unit in the last picture.
    std::optional<float> drawnZoom;
    /// Where the world's origin was on the window in the last picture.
    std::optional<Vector2> drawnOrigin;
    std::vector<QRect> repainted;
    Owner listening;
};
