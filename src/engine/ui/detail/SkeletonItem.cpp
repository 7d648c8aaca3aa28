/*
 * Advances a skeleton after each game frame and redraws it when its pose, its pixel density or the
 * sharpness of the last drawing calls for it. `Step` compares the present state with what
 * `updatePaintNode` noted when it last drew, so still art costs no repaint.
 */
#include "engine/ui/detail/SkeletonItem.h"

#include "engine/runtime/Loop.h"
#include "engine/runtime/Time.h"
#include "engine/world/Art.h"
#include "engine/world/detail/ArtNode.h"

SkeletonItem::SkeletonItem() {
    setFlag(ItemHasContents);
    connect(this, &SkeletonItem::artChanged, this, &SkeletonItem::ShowNamedArt);
    connect(this, &SkeletonItem::lookChanged, this, &QQuickItem::update);
    connect(this, &QQuickItem::widthChanged, this, &QQuickItem::update);
    connect(this, &QQuickItem::heightChanged, this, &QQuickItem::update);
    Loop::AfterFrame().Add(&listening, [this] { Step(); });
}

void SkeletonItem::ShowNamedArt() {
    // A change of skin or animation arrives here too, so the skeleton's data is replaced only when
    // the art's name differs from the one shown.
    if (std::exchange(shownArt, art) != art)
        skeleton.SetData(art.isEmpty() ? nullptr : Art::Skeleton(art.toStdString()));
    skeleton.SetSkin(skin.toStdString());
    // Playing again what already runs would start it over, for instance when just the skin
    // changes.
    if (skeleton.CurrentAnimation() != animation.toStdString()) skeleton.Play(animation.toStdString(), true);
}

void SkeletonItem::Step() {
    // Hidden items do not advance, so the animation goes on from where it stopped.
    if (!isVisible() || !window()) return;
    skeleton.Advance(Time::Delta);
    // A window that pops open is first drawn small, so even still art is drawn again as it grows.
    if (redrawAsked ||
        (drawnSharp && skeleton.Revision() == drawnRevision && ArtNode::PixelsPerUnit(*this) == drawnDensity))
        return;
    // Held until `updatePaintNode` clears it, so steps between two drawings ask once.
    redrawAsked = true;
    update();
}

// A positive `artScale` puts the art's origin at the item's middle. Otherwise the bounds are
// fitted and centred: 100x100 bounds in a 200x100 item give min(2, 1) = 1. Empty bounds return
// early, before the division by their size.
Affine SkeletonItem::Placement() const {
    const Affine middle = Affine::Move(float(width()) / 2, float(height()) / 2);
    const ArtBounds& bounds = skeleton.Bounds();
    if (artScale > 0 || bounds.Empty()) return middle * Affine::Scale(artScale, artScale);
    const float fit = std::min(float(width()) / bounds.Width(), float(height()) / bounds.Height());
    return middle * Affine::Scale(fit, fit) * Affine::Move(-bounds.Centre().x, -bounds.Centre().y);
}

QSGNode* SkeletonItem::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) {
    redrawAsked = false;
    drawnRevision = skeleton.Revision();
    drawnDensity = ArtNode::PixelsPerUnit(*this);
    // An animation may reach well outside the item.
    const float reach = 2 * float(std::max(width(), height())) + 1000 * artScale;
    auto* node = oldNode ? static_cast<ArtNode*>(oldNode) : new ArtNode;
    node->Begin(*this, {-reach, -reach, float(width()) + reach, float(height()) + reach});
    node->Add(skeleton.Pose(), Placement(), {tint.redF(), tint.greenF(), tint.blueF(), tint.alphaF()}, grey);
    node->End();
    // Art that is not yet sharp makes the next `Step` ask for another drawing, even if nothing
    // moved.
    drawnSharp = node->Sharp();
    return node;
}
