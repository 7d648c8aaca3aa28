// With a display these draw in a real window, otherwise on the software backend.

#include <QSGImageNode>
#include <benchmark/benchmark.h>

#include "engine/ui/HostWindow.h"
#include "engine/ui/detail/Host.h"
#include "engine/world/Art.h"
#include "engine/world/Camera.h"
#include "engine/world/Renderers.h"

namespace {

using Clock = std::chrono::steady_clock;

// 500 skeletons of 6 pieces make 3000 moving images, the same number that BareImages draws, so the
// two draw times can be compared.
constexpr int Columns = 25, Rows = 20, PiecesEach = 6;
constexpr float PieceRadius = 12;
/// At this zoom one art unit is one pixel of a window 720 high.
constexpr float Zoom = 360 / ArtUnitsPerCell;

struct FrameTimes {
    /// Milliseconds spent stepping the game and making scene nodes, and then drawing those.
    double prepare = 0, draw = 0;
};

class Stage {
public:
    // The handlers capture this, so a Stage has to stay where it was built.
    Stage() {
        camera->orthographicSize = Zoom;
        QQuickWindow* window = &Host::Window();
        QObject::connect(window, &QQuickWindow::beforeSynchronizing, [this] { syncStart = Clock::now(); });
        QObject::connect(window, &QQuickWindow::afterSynchronizing, [this] { syncEnd = Clock::now(); });
        QObject::connect(window, &QQuickWindow::frameSwapped, [this] { drawEnd = Clock::now(); });
    }

    // Steps the game once, draws one frame and splits the time at syncEnd. With 3 ms of stepping,
    // 1 ms of synchronizing and 5 ms from there to the end of drawing, it returns {4, 5}. The gap
    // between the step and the start of synchronizing counts in neither.
    FrameTimes Frame() {
        const auto start = Clock::now();
        host.Step();
        const auto stepping = Clock::now() - start;
        if (headless) {
            // grabWindow returns only after rendering, so the end can be read right here.
            Host::Window().grabWindow();
            drawEnd = Clock::now();
        } else {
            // update only schedules a frame, so events are handled until a swap moves drawEnd past
            // this frame's start.
            Host::Window().update();
            while (drawEnd < start) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        using Milliseconds = std::chrono::duration<double, std::milli>;
        return {Milliseconds(stepping + (syncEnd - syncStart)).count(), Milliseconds(drawEnd - syncEnd).count()};
    }

    FrameTimes MeanFrame() {
        constexpr int WarmUp = 10, Frames = 120;
        // These frames are thrown away, so that one-off work such as making textures and nodes
        // stays out of the mean.
        for (int i = 0; i < WarmUp; ++i) Frame();
        FrameTimes mean;
        for (int i = 0; i < Frames; ++i) {
            const FrameTimes times = Frame();
            mean = {mean.prepare + times.prepare / Frames, mean.draw + times.draw / Frames};
        }
        return mean;
    }

    Clock::time_point syncStart, syncEnd, drawEnd;
    // Must stay above host, whose options read it while the members are initialised in order.
    const bool headless = qEnvironmentVariableIsEmpty("DISPLAY");
    HostWindow host{{.headless = headless}};
    Ref<Camera> camera = Object::Create("Camera")->Add<Camera>();
};

// Fills the rows from left to right: skeleton 0 stands at {40, 50}, 25 begins the second row at
// {40, 83} and 499 is last at {1240, 677}.
QPointF PlaceOf(int skeleton) {
    return {40.0 + skeleton % Columns * 50, 50.0 + skeleton / Columns * 33};
}

// Two pieces to a row, each row 14 higher: piece 0 is at {-8, 0} and piece 5 at {8, -28}.
// Neighbours are 16 apart with a radius of 12, so they overlap.
QPointF OffsetOf(int piece) {
    return {piece % 2 * 16.0 - 8, piece / 2 * -14.0};
}

/// Every piece turns and bobs in every frame.
SkeletonDataPtr BusyRig() {
    SkeletonSkin skin{"default", {{"root"}}};
    for (int piece = 0; piece < PiecesEach; ++piece) {
        const QPointF at = OffsetOf(piece);
        // The index piece / 2 runs 0, 0, 1, 1, 2, 2 and so refers to a bone that is already in the
        // list.
        skin.bones.push_back({"piece", size_t(piece / 2), {float(at.x()), float(at.y())}});
        const auto svg = fmt::format(R"(<circle cx="{}" cy="{}" r="{}" fill="#a463f2"/>)", at.x(), at.y(), PieceRadius);
        // The root holds index 0, so piece 0 goes with bone 1. The bone has to be pushed first for
        // size() - 1 to be its index.
        skin.pieces.push_back({skin.bones.size() - 1, std::make_shared<Drawing>(svg)});
    }
    SkeletonAnimation idle{"idle"};
    for (const auto channel : {AnimationTrack::Channel::Rotation, AnimationTrack::Channel::Y})
        idle.tracks.push_back({.bones = "piece", .channel = channel, .keys = {{0, -4}, {0.5f, 4}, {1, -4}}});
    return std::make_shared<SkeletonData>(SkeletonData{"busy", {skin}, {idle}});
}

/// The least that Qt can be asked to do for as many moving images of the same size.
class BareImages : public QQuickItem {
public:
    BareImages() : QQuickItem(&Host::WorldLayer()) { setFlag(ItemHasContents); }

private:
    // The first call builds the nodes, and later calls only move their rectangles, 4 pixels up and
    // down in about 63 frames.
    QSGNode* updatePaintNode(QSGNode* root, UpdatePaintNodeData*) override {
        constexpr int Side = 2 * PieceRadius + 2;
        if (!root) {
            QImage image(Side, Side, QImage::Format_ARGB32_Premultiplied);
            image.fill(QColor(164, 99, 242, 200));
            QSGTexture* texture = window()->createTextureFromImage(image, QQuickWindow::TextureCanUseAtlas);
            root = new QSGNode;
            for (int i = 0; i < Columns * Rows * PiecesEach; ++i) {
                QSGImageNode* node = window()->createImageNode();
                node->setTexture(texture);
                // All the nodes share one texture, so just the first owns it; a second owner would
                // delete it again.
                node->setOwnsTexture(i == 0);
                node->setSourceRect(image.rect());
                node->setFiltering(QSGTexture::Linear);
                root->appendChildNode(node);
            }
        }
        const QPointF bob(0, 4 * std::sin(++frame / 10.0));
        int i = 0;
        for (QSGNode* node = root->firstChild(); node; node = node->nextSibling(), ++i)
            static_cast<QSGImageNode*>(node)->setRect(
                {PlaceOf(i / PiecesEach) + OffsetOf(i % PiecesEach) + bob - QPointF(Side, Side) / 2,
                 QSize(Side, Side)});
        // Qt calls updatePaintNode only for items marked as changed, so each frame asks for the
        // next. The call is queued because this may run on the render thread, while update belongs
        // to the item's own.
        QMetaObject::invokeMethod(this, &QQuickItem::update, Qt::QueuedConnection);
        return root;
    }

    int frame = 0;
};

void FiveHundredSkeletons(benchmark::State& state) {
    Stage stage;
    const Ref<Object> crowd = Object::Create("Crowd");
    const SkeletonDataPtr rig = BusyRig();
    for (int i = 0; i < Columns * Rows; ++i) {
        const Ref<Object> object = Object::Create("Skeleton", crowd);
        // PlaceOf counts y downwards and the camera's screen counts it upwards, hence the flip: 50
        // becomes 670.
        object->position = stage.camera->ScreenToGround({float(PlaceOf(i).x()), 720 - float(PlaceOf(i).y())});
        // Spreads the skeletons over the animation, so that they don't all reach the same key in
        // the same frame.
        object->Add<SkeletonRenderer>(rig)->skeleton.Advance(float(i) / 97);
    }
    FrameTimes skeletons;
    for (auto _ : state) skeletons = stage.MeanFrame();
    // The crowd has to go before the bare images are measured, or its cost would be in both means.
    crowd->Destroy();

    const BareImages images;
    const FrameTimes bare = stage.MeanFrame();
    state.counters = {{"step_and_nodes_ms", skeletons.prepare},
                      {"draw_ms", skeletons.draw},
                      {"bare_draw_ms", bare.draw},
                      {"draw_ratio", skeletons.draw / bare.draw}};
}

void GroundThroughEveryZoom(benchmark::State& state) {
    Stage stage;
    Object::Create("Ground")->Add<SpriteRenderer>(Art::Picture("worlds/default"), WorldLayer::Ground);
    stage.camera->GetObject().position = {18, 0, 0};
    stage.camera->orthographicSize = 12;
    const FrameTimes still = stage.MeanFrame();
    std::vector<double> frames;
    for (auto _ : state) {
        // The size swings between 2 and 24 around 13, in 315 frames for one full turn.
        for (float turn = 0; turn < 2 * std::numbers::pi; turn += 0.02f) {
            stage.camera->orthographicSize = 13 + 11 * std::sin(turn);
            const FrameTimes times = stage.Frame();
            frames.push_back(times.prepare + times.draw);
        }
    }
    // The percentiles below are read by index, which needs sorted times: of 315 frames, the median
    // is at 157 and p95 at 299.
    std::ranges::sort(frames);
    state.counters = {{"still_ms", still.draw},
                      {"median_ms", frames[frames.size() / 2]},
                      {"p95_ms", frames[frames.size() * 95 / 100]},
                      {"slowest_ms", frames.back()}};
}

} // namespace

// One iteration is enough, since the function averages over its own frames and reports through
// counters.
BENCHMARK(FiveHundredSkeletons)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(GroundThroughEveryZoom)->Iterations(1)->Unit(benchmark::kMillisecond);
