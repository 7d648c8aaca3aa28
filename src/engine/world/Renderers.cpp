/*
 * Places art on the plane of the screen, tests whether it is solid at a point, and keeps the list
 * of shown renderers. The subclasses supply the pieces: from an animated skeleton, from a sprite
 * repeated at several places, or from text turned into a sprite. A change of sprite or tiles goes
 * through `Arrange`, which rebuilds the pieces and their extent together and raises the revision.
 */
#include "engine/world/Renderers.h"

#include <QFont>

#include "engine/runtime/Time.h"
#include "engine/skeleton/detail/Strokes.h"
#include "engine/ui/detail/Host.h"
#include "engine/world/Camera.h"

namespace {

/// How far an animation may carry a piece beyond the rig at rest, in art units.
constexpr float AnimationReach = 150;

std::vector<const WorldRenderer*>& ShownRenderers() {
    static auto* shown = new std::vector<const WorldRenderer*>;
    return *shown;
}

/// Shadows and glows are not solid.
bool IsSolidAt(const Strokes& strokes, QPointF point) {
    // A stroke needs a fill to count, so a bare outline does not. A gradient whose last stop is
    // fully transparent is taken for a shadow or glow. The point is mapped back into the path's
    // own coordinates for the exact test.
    return std::ranges::any_of(strokes.list, [&](const Strokes::Stroke& stroke) {
        const QGradient* gradient = stroke.brush.gradient();
        return stroke.bounds.Contains({float(point.x()), float(point.y())}) && stroke.opacity > 0.5 &&
               stroke.brush.style() != Qt::NoBrush && (!gradient || gradient->stops().back().second.alpha() > 0) &&
               stroke.path.contains(stroke.transform.inverted().map(point));
    });
}

SpritePtr Lettering(const std::string& text, float height) {
    // Glyphs are taken at a large size, at which hinting no longer bends them.
    constexpr int FontSize = 100;
    QFont font("Quicksand");
    font.setBold(true);
    font.setPixelSize(FontSize);
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.addText(0, FontSize * 0.35, font, QString::fromStdString(text));
    path.translate(-path.boundingRect().center().x(), 0);

    // A height of 0.6 at 50 art units to a cell gives 0.3, so the 100-pixel font becomes 30 art
    // units high.
    const qreal scale = height * ArtUnitsPerCell / FontSize;
    Strokes strokes;
    // The outline must come first: the white fill then covers the inner half of the pen's 24 units
    // and leaves 12 showing around the letters.
    strokes.Add({path, QPen(ToQt(Colors::Ink), FontSize * 0.24, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin),
                 Qt::NoBrush, QTransform::fromScale(scale, scale)});
    strokes.Add({path, Qt::NoPen, Qt::white, QTransform::fromScale(scale, scale)});
    return Sprite::FromDrawing(text, std::make_shared<Drawing>(std::move(strokes)));
}

} // namespace

Affine WorldRenderer::Placement(Vector3 worldPosition) const {
    const Vector2 plane = Camera::Project(worldPosition);
    const Vector3 scale = GetObject().WorldScale();
    // The order matters: art is stretched along its own axes, then turned, then laid on the
    // ground. The position is set last, as it must not be scaled or turned. Its y and the angle
    // change sign because y points down here.
    Affine placement = Affine::Scale(scale.x / ArtUnitsPerCell, scale.y / ArtUnitsPerCell);
    if (angle != 0) placement = Affine::Turn(-angle) * placement;
    if (flat) placement = Affine::Ground() * placement;
    placement.x = plane.x + offset.x;
    placement.y = -(plane.y + offset.y);
    return placement;
}

bool WorldRenderer::Covers(Vector2 planePoint) const {
    const Affine placement = Placement(GetObject().WorldPosition());
    // The extent is a cheap first test that spares most misses the work of posing the pieces.
    if (!placement(Extent()).Contains({planePoint.x, -planePoint.y})) return false;
    return std::ranges::any_of(Pieces(), [&](const Skeleton::PosedPiece& piece) {
        bool invertible = false;
        // A piece squashed to nothing has no inverse and cannot be hit.
        const QTransform toArt = ToQt(placement * piece.transform).inverted(&invertible);
        return invertible && piece.alpha > 0.5f &&
               IsSolidAt((*piece.drawing)->GetStrokes(), toArt.map(QPointF(planePoint.x, -planePoint.y)));
    });
}

const std::vector<const WorldRenderer*>& WorldRenderer::Shown() {
    return ShownRenderers();
}

void WorldRenderer::OnEnable() {
    auto& shown = ShownRenderers();
    // Inserting by number puts a renderer that is enabled again back in its old place, which keeps
    // ties in order of creation.
    shown.insert(std::ranges::lower_bound(shown, number, {}, &WorldRenderer::Number), this);
}

void WorldRenderer::OnDisable() {
    std::erase(ShownRenderers(), this);
}

SkeletonRenderer::SkeletonRenderer(SkeletonDataPtr data) : skeleton(std::move(data)) {
    skeleton.Play(Skeleton::Idle, true);
}

ArtBounds SkeletonRenderer::Extent() const {
    const ArtBounds& rest = skeleton.Bounds();
    // Without this, the reach would turn an empty rig into a box 300 units wide.
    if (rest.Empty()) return {};
    return {rest.left - AnimationReach, rest.top - AnimationReach, rest.right + AnimationReach,
            rest.bottom + AnimationReach};
}

void SkeletonRenderer::Update() {
    // The pose is only worked out for a step whose picture is seen, over all the time since the last one.
    unseen += Time::Delta;
    if (!Host::Shows()) return;
    // What walks moves its own object.
    const Vector3 position = GetObject().position;
    // This compares the object's own position, so being carried by a moving parent does not count
    // as walking.
    const bool walks = std::exchange(lastPosition, position) != position;
    skeleton.Advance(std::exchange(unseen, 0.f), layer != WorldLayer::Standing || walks || !Host::Resting());
}

SpriteRenderer::SpriteRenderer(SpritePtr sprite, WorldLayer layer) {
    this->layer = layer;
    SetSprite(std::move(sprite));
}

void SpriteRenderer::SetSprite(SpritePtr newSprite) {
    if (sprite == newSprite) return;
    sprite = std::move(newSprite);
    Arrange();
}

void SpriteRenderer::SetTiles(std::vector<Vector3> newPlaces) {
    places = std::move(newPlaces);
    Arrange();
}

void SpriteRenderer::Arrange() {
    // The revision rises even when nothing is left to draw, so that a removed sprite is noticed.
    ++revision;
    pieces.clear();
    extent = {};
    if (!sprite) return;
    for (const Vector3 place : places) {
        // Flat places stay in the ground's own plane, since `Placement` projects them later; the
        // others are projected here. A flat (2, 0, 1) moves the art by (100, 50), y down. `flat`
        // is read at this moment, so set it before the tiles.
        const Vector2 at = (flat ? Vector2{place.x, -place.z} : Camera::Project(place)) * ArtUnitsPerCell;
        pieces.push_back({&sprite->Flattened(), Affine::Move(at.x, -at.y), 1});
        extent.Add(pieces.back().transform(sprite->Bounds()));
    }
}

WorldLabel::WorldLabel(std::string text, float height) : SpriteRenderer(nullptr, WorldLayer::Overlay), height(height) {
    SetText(std::move(text));
}

void WorldLabel::SetText(std::string newText) {
    if (text == newText) return;
    text = std::move(newText);
    // Empty text drops the sprite, and nothing is drawn.
    SetSprite(text.empty() ? nullptr : Lettering(text, height));
}
