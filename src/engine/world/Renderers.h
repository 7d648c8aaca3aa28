#pragma once

#include <span>

#include "engine/math/Color.h"
#include "engine/runtime/Component.h"
#include "engine/skeleton/Skeleton.h"

/// Layers are drawn in this order.
enum class WorldLayer {
    Ground,
    /// Marks that lie on the ground: footprints, tiles, tap rings.
    Marks,
    /// Buildings and creatures.
    Standing,
    /// Above everything that stands: bubbles, arrows, numbers.
    Overlay,
};

/// Draws art at its object's world position, facing the camera, 50 art units to a cell. The x and y of the object's
/// world scale stretch it on the screen, so a negative x mirrors it. `SetEnabled(false)` hides it alone.
///
/// Standing things are sorted by where they stand (height does not count), then by `order`. The other layers are
/// sorted by `order` first. What ties is drawn in the order of creation.
class WorldRenderer : public Component {
public:
    WorldLayer layer = WorldLayer::Standing;
    int order = 0;
    /// Multiplies the art's colours; its alpha fades it.
    Color tint;
    bool grey = false;
    /// Lets an overlay take taps for the collider above it, ahead of everything that stands.
    bool tappable = false;
    /// In the plane of the screen, in cells, y up.
    Vector2 offset;
    /// In degrees, anticlockwise.
    float angle = 0;
    /// Lays the art on the ground, its x along x and its y along z, for art that is not drawn in perspective already.
    bool flat = false;

    /// From the art's units to the plane of the screen, in cells with y down.
    Affine Placement(Vector3 worldPosition) const;
    /// Whether something solid is drawn at this point of the screen's plane (see `Camera::Project`).
    bool Covers(Vector2 planePoint) const;

    virtual std::span<const Skeleton::PosedPiece> Pieces() const = 0;
    /// Differs whenever the pieces may.
    virtual unsigned Revision() const = 0;
    /// Roughly where the pieces are, without working them out.
    virtual ArtBounds Extent() const = 0;

    /// Those that are active and enabled, by number of creation.
    static const std::vector<const WorldRenderer*>& Shown();
    unsigned Number() const { return number; }

private:
    void OnEnable() override;
    void OnDisable() override;

    static inline unsigned created = 0;
    unsigned number = ++created;
};

/// While the window rests, what stands in the world holds its sway, its breath and its blink; what walks, what flows
/// on as smoke or a wheel does, and what is shown above the world keep moving.
class SkeletonRenderer : public WorldRenderer {
public:
    /// With data, it starts on "idle".
    explicit SkeletonRenderer(SkeletonDataPtr data = nullptr);

    Skeleton skeleton;

    std::span<const Skeleton::PosedPiece> Pieces() const override { return skeleton.Pose(); }
    unsigned Revision() const override { return skeleton.Revision(); }
    ArtBounds Extent() const override;

private:
    void Update() override;

    Vector3 lastPosition;
    /// The seconds gone by since the pose was last worked out.
    float unseen = 0;
};

/// A still picture of any size: the whole ground is one of these.
class SpriteRenderer : public WorldRenderer {
public:
    explicit SpriteRenderer(SpritePtr sprite = nullptr, WorldLayer layer = WorldLayer::Standing);

    void SetSprite(SpritePtr newSprite);
    const SpritePtr& GetSprite() const { return sprite; }
    /// Draws it at each of these places, measured from the object, in place of once: tiles on the ground.
    void SetTiles(std::vector<Vector3> newPlaces);

    std::span<const Skeleton::PosedPiece> Pieces() const override { return pieces; }
    unsigned Revision() const override { return revision; }
    ArtBounds Extent() const override { return extent; }

private:
    void Arrange();

    SpritePtr sprite;
    std::vector<Vector3> places{Vector3{}};
    std::vector<Skeleton::PosedPiece> pieces;
    ArtBounds extent;
    unsigned revision = 0;
};

/// One line of plain white text with an ink outline, centred on the object, in the overlay layer. `tint` colours it.
class WorldLabel : public SpriteRenderer {
public:
    /// The height of the font is in cells.
    explicit WorldLabel(std::string text = "", float height = 0.6f);

    void SetText(std::string newText);
    const std::string& Text() const { return text; }

private:
    std::string text;
    float height;
};
