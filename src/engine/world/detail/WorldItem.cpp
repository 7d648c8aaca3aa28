#include "engine/world/detail/WorldItem.h"

#include <QQuickWindow>

#include "engine/runtime/Loop.h"
#include "engine/ui/detail/Host.h"
#include "engine/world/Camera.h"
#include "engine/world/detail/ArtNode.h"
#include "engine/world/detail/InputLatch.h"

namespace {

Input::TouchPhase PhaseOf(const QEventPoint& point) {
    switch (point.state()) {
    case QEventPoint::Pressed: return Input::TouchPhase::Began;
    case QEventPoint::Released: return Input::TouchPhase::Ended;
    case QEventPoint::Updated: return Input::TouchPhase::Moved;
    default: return Input::TouchPhase::Stationary;
    }
}

} // namespace

WorldItem& WorldItem::Instance() {
    static auto* instance = new QPointer<WorldItem>;
    if (!*instance) *instance = new WorldItem(Host::WorldLayer());
    return **instance;
}

WorldItem::WorldItem(QQuickItem& layer) : QQuickItem(&layer) {
    setFlag(ItemHasContents);
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptTouchEvents(true);
    window()->installEventFilter(this);

    const auto fill = [this] {
        setSize(parentItem()->size());
        update();
    };
    fill();
    connect(&layer, &QQuickItem::widthChanged, this, fill);
    connect(&layer, &QQuickItem::heightChanged, this, fill);

    Loop::BeforeFrame().Add(&listening, [] { InputLatch::Instance().NextFrame(); });
    Loop::AfterFrame().Add(&listening, [this] { RedrawIfChanged(); });
}

ArtBounds WorldItem::View() const {
    return {0, 0, float(width()), float(height())};
}

std::vector<WorldItem::Sighting> WorldItem::Look() const {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return {};
    const ArtBounds view = View();
    // The plane stands on whole pixels of the window. A pan then moves everything by whole pixels, and a painter on
    // the processor copies what it has painted of each piece to its new place, where a fraction of a pixel would have
    // the ground and every building painted again.
    const float ratio = float(window()->effectiveDevicePixelRatio());
    const Vector2 exact = camera->WorldToScreen({});
    const Vector2 origin{std::round(exact.x * ratio) / ratio, std::round(exact.y * ratio) / ratio};
    const float zoom = camera->PixelsPerUnit();
    const Affine planeToItem = Affine::Move(origin.x, view.bottom - origin.y) * Affine::Scale(zoom, zoom);

    std::vector<Sighting> seen;
    seen.reserve(drawn.size());
    for (const WorldRenderer* renderer : WorldRenderer::Shown()) {
        const Vector3 position = renderer->GetObject().WorldPosition();
        const Affine toItem = planeToItem * renderer->Placement(position);
        if (!toItem(renderer->Extent()).Overlaps(view)) continue;
        float rank = float(renderer->order), tieBreak = -(position.x + position.z);
        if (renderer->layer == WorldLayer::Standing) std::swap(rank, tieBreak);
        seen.push_back({renderer, renderer->Number(), renderer->Revision(), renderer->layer, rank, tieBreak, toItem,
                        renderer->tint, renderer->grey});
    }
    return seen;
}

void WorldItem::RedrawIfChanged() {
    // A pan or a zoom shows in the next frame, even when the window is resting.
    if (const Ref<Camera> camera = Camera::Main()) {
        const std::pair<Vector2, float> view{camera->WorldToScreen({}), camera->PixelsPerUnit()};
        if (std::exchange(cameraView, view) != view) Host::Stir();
    }
    // A window that comes to rest keeps a picture of the world from then on, made in a picture of its own.
    const bool restChanged = Host::Resting() != drawnResting;
    if (redrawAsked || (drawnSharp && !restChanged && Look() == drawn)) return;
    redrawAsked = true;
    update();
}

QSGNode* WorldItem::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) {
    redrawAsked = false;
    drawnResting = Host::Resting();
    const std::vector<Sighting> before = std::exchange(drawn, Look());
    std::vector<const Sighting*> sorted;
    for (const Sighting& sighting : drawn) sorted.push_back(&sighting);
    std::ranges::sort(sorted, {},
                      [](const Sighting* s) { return std::tie(s->layer, s->rank, s->tieBreak, s->number); });

    // A headless window draws only when asked, and then shows everything finished, at whatever scale.
    const Ref<Camera> camera = Camera::Main();
    const std::optional<float> zoom = camera ? std::optional(camera->PixelsPerUnit()) : std::nullopt;
    const std::optional<Vector2> origin = camera ? std::optional(camera->WorldToScreen({})) : std::nullopt;
    const bool zooming = !Host::Offscreen() && drawnZoom && zoom && drawnZoom != zoom;
    const bool viewStill = zoom && zoom == drawnZoom && origin == drawnOrigin;
    drawnZoom = zoom;
    drawnOrigin = origin;
    auto* node = oldNode ? static_cast<ArtNode*>(oldNode) : new ArtNode(true);
    node->Begin(*this, View(), zooming, viewStill && !Host::Offscreen());
    // While the view keeps still, what looks as it did in the last picture is shown as it was. Both lists are in the
    // order in which their renderers were made.
    std::vector<bool> same(drawn.size(), false);
    if (viewStill) {
        auto last = before.begin();
        for (size_t i = 0; i < drawn.size(); ++i) {
            last = std::ranges::lower_bound(last, before.end(), drawn[i].number, {}, &Sighting::number);
            same[i] = last != before.end() && *last == drawn[i];
        }
    }
    for (const Sighting* s : sorted)
        if (!same[size_t(s - drawn.data())] || !node->Repeat(s->number))
            node->Add(s->renderer->Pieces(), s->toItem, s->tint, s->grey, s->number);
    node->End();
    repainted = node->Repainted();
    drawnSharp = node->Sharp();
    return node;
}

Vector2 WorldItem::FromScene(QPointF point) const {
    return {float(point.x()), float(height() - point.y())};
}

bool WorldItem::eventFilter(QObject*, QEvent* event) {
    const QEvent::Type type = event->type();
    const bool fingerMovesOverUi = type == QEvent::TouchUpdate && !InputLatch::Instance().Current().held;
    if (type == QEvent::MouseMove || type == QEvent::MouseButtonPress || type == QEvent::TouchBegin ||
        fingerMovesOverUi) {
        const auto& points = static_cast<QPointerEvent*>(event)->points();
        if (!points.empty()) InputLatch::Instance().Move(FromScene(points.front().position()));
    }
    return false;
}

void WorldItem::mousePressEvent(QMouseEvent* event) {
    InputLatch::Instance().SetButton(true, FromScene(event->scenePosition()));
}

void WorldItem::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) InputLatch::Instance().SetButton(false, FromScene(event->scenePosition()));
}

void WorldItem::mouseUngrabEvent() {
    InputLatch::Instance().Cancel();
}

void WorldItem::wheelEvent(QWheelEvent* event) {
    InputLatch::Instance().Scroll(float(event->angleDelta().y()) / float(QWheelEvent::DefaultDeltasPerStep),
                                  FromScene(event->position()));
}

void WorldItem::touchEvent(QTouchEvent* event) {
    if (event->type() == QEvent::TouchCancel) return InputLatch::Instance().Cancel();
    std::vector<Input::Touch> touches;
    for (const QEventPoint& point : event->points())
        touches.push_back({point.id(), FromScene(point.scenePosition()), PhaseOf(point)});
    InputLatch::Instance().SetTouches(std::move(touches));
}
