#include "engine/world/detail/RasterCache.h"

#include <map>

#include <QPainter>
#include <QQuickWindow>
#include <QSGRendererInterface>

#include "engine/skeleton/detail/Strokes.h"
#include "engine/ui/detail/Host.h"
#include "engine/ui/detail/RasterItem.h"
#include "engine/ui/detail/SideBySide.h"

namespace {

constexpr int TileSize = 254, LargestWhole = 512, ShownTileSize = 256;
/// How far a picture painted as shown may stand from where it belongs, in pixels, and the steps of its offset.
constexpr double MostShift = 0.25;
constexpr float OffsetSteps = 4;
/// What is shown so only now and then is drawn from the textures of the usual sizes instead: a figure on its way,
/// or something that grows and turns, would otherwise be painted again for each picture. What keeps still, or goes
/// through the same poses over and over, is asked for this often in this many frames.
constexpr int TimesAskedBeforePainting = 16;
constexpr uint64_t AskingFrames = 300;

constexpr int CoarsestStep = -12, FinestStep = 12;
/// An old size stands in only this many steps away: a coarser would be a blur, a finer would need too many tiles.
constexpr int CoarsestStandIn = 4, FinestStandIn = 2;
constexpr auto PaintingTimePerFrame = std::chrono::milliseconds(8);
/// The game's thread and its helpers, when several tiles are painted at once.
constexpr int PaintingThreads = 4;
/// What was shown as shown this lately keeps its tiles of the usual size.
constexpr uint64_t StandByFrames = 120;
/// For tiles that nothing shows any more, kept in case they come back into view. A resting window, on which little
/// comes into view, keeps fewer: the world's picture that it keeps then takes their place.
constexpr size_t SpareBytes = 8 << 20, RestingSpareBytes = 4 << 20;

/// A tenth of magnification is not seen, and saves a whole step.
int StepFor(float detail) {
    return std::clamp(static_cast<int>(std::ceil(2 * std::log2(detail) - 0.2f)), CoarsestStep, FinestStep);
}

QRect PixelsOf(const QRectF& area, float scale) {
    return QRectF(area.topLeft() * scale, area.size() * scale).toAlignedRect();
}

/// The smallest rectangle outside which every pixel is clear.
QRect PaintedPart(const QImage& image) {
    int top = image.height(), bottom = -1, left = image.width(), right = -1;
    for (int y = 0; y < image.height(); ++y) {
        const std::span row(reinterpret_cast<const QRgb*>(image.constScanLine(y)), size_t(image.width()));
        const auto first = std::ranges::find_if(row, [](QRgb pixel) { return pixel != 0; });
        if (first == row.end()) continue;
        const auto last = std::find_if(row.rbegin(), row.rend(), [](QRgb pixel) { return pixel != 0; });
        top = std::min(top, y);
        bottom = y;
        left = std::min(left, int(first - row.begin()));
        right = std::max(right, int(row.rend() - last) - 1);
    }
    return bottom < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

bool IsOpaque(const QImage& image) {
    const std::span pixels(reinterpret_cast<const QRgb*>(image.constBits()), size_t(image.width()) * image.height());
    return std::ranges::all_of(pixels, [](QRgb pixel) { return qAlpha(pixel) == 255; });
}

} // namespace

RasterCache& RasterCache::Of(QQuickWindow& window) {
    static auto* caches = new std::map<QQuickWindow*, std::unique_ptr<RasterCache>>;
    std::unique_ptr<RasterCache>& cache = (*caches)[&window];
    if (!cache) {
        cache.reset(new RasterCache(window));
        QObject::connect(&window, &QObject::destroyed, [address = &window] { caches->erase(address); });
    }
    return *cache;
}

RasterCache::RasterCache(QQuickWindow& window) : window(window) {
    helpers.setMaxThreadCount(PaintingThreads - 1);
    helpers.setExpiryTimeout(-1);
    QObject::connect(&window, &QQuickWindow::afterSynchronizing, &window, [this] { EndFrame(); }, Qt::DirectConnection);
    const auto forget = [this] {
        looks.clear();
        bytes = bytesAfterTrim = 0;
    };
    QObject::connect(&window, &QQuickWindow::sceneGraphInvalidated, &window, forget, Qt::DirectConnection);
}

bool RasterCache::Fetch(const Request& request, std::vector<TilePtr>& tiles) {
    Rasters& rasters = looks[{request.drawing.get(), request.tint, request.grey}];
    if (!rasters.drawing) rasters.drawing = request.drawing;

    const int step = StepFor(request.detail), standIn = rasters.lastStep.value_or(step);
    // A headless window draws a picture only for a screenshot, which should not show work in progress. A window on
    // the screen shows it, on virtual time too, as the driver's and the benchmark's do.
    const bool mayWait = standIn != step && standIn >= step - CoarsestStandIn && standIn <= step + FinestStandIn &&
                         Host::Offscreen() == nullptr;
    const size_t before = tiles.size();
    if (Collect(rasters, request, step, mayWait, tiles)) {
        rasters.lastStep = step;
        return true;
    }
    tiles.resize(before);
    Collect(rasters, request, standIn, false, tiles);
    return false;
}

bool RasterCache::FetchAsShown(const ScreenRequest& request, QPoint& at, std::vector<TilePtr>& tiles) {
    const Affine& m = request.transform;
    const ArtBounds& bounds = request.drawing->Bounds();
    const float reach =
        std::max({std::abs(bounds.left), std::abs(bounds.right), std::abs(bounds.top), std::abs(bounds.bottom)});
    if (!(std::abs(m.a * m.d - m.b * m.c) > 1e-6f) || !std::isfinite(m.a + m.b + m.c + m.d + m.x + m.y) || !(reach > 0))
        return false;
    Rasters& rasters = looks[{request.drawing.get(), request.tint, request.grey}];
    if (!rasters.drawing) rasters.drawing = request.drawing;

    // The four numbers of the turn and scale are held to steps that move no point of the drawing by more than a
    // quarter of a pixel, and the offset to quarters of a pixel; the whole pixels go to `at`.
    const double fine = MostShift / reach;
    const auto split = [](float position, int& whole) {
        const long quarters = std::lround(double(position) * OffsetSteps);
        whole = int(std::floor(double(quarters) / OffsetSteps));
        return int(quarters - long(whole) * long(OffsetSteps));
    };
    // A headless window draws a picture only when asked for it, and that should show everything finished.
    const bool headless = Host::Offscreen() != nullptr;
    if (frame - rasters.askedSince > AskingFrames) {
        rasters.asked.clear();
        rasters.askedSince = frame;
    }
    const size_t before = tiles.size();
    const auto collect = [&](int offsetX, int offsetY, int x, int y, double unit) {
        const auto step = [unit](float value) { return int(std::lround(double(value) / unit)); };
        // The coarser steps have a key of their own.
        const int offset = unit == fine ? offsetX * int(OffsetSteps) + offsetY : -1;
        const ShownSize size{step(m.a), step(m.b), step(m.c), step(m.d), offset};
        // Counted only while something is missing, which is when it decides.
        std::optional<bool> painting;
        const auto mayPaint = [&] {
            if (!painting)
                painting = headless || (++rasters.asked[size] >= TimesAskedBeforePainting &&
                                        paintingTime <= PaintingTimePerFrame / 2);
            // A drawing of many tiles, as the ground, is painted over several frames: the tiles painted are kept, and
            // until the last one is there it is shown from the textures of the usual sizes.
            return *painting && (headless || paintingTime <= PaintingTimePerFrame);
        };
        const QTransform toPixels(size[0] * unit, size[1] * unit, size[2] * unit, size[3] * unit, offsetX / OffsetSteps,
                                  offsetY / OffsetSteps);
        const auto add = [&](int column, int row, QRect pixels) {
            const TileKey key{column, row, size[0], size[1], size[2], size[3], size[4], 1};
            auto tile = rasters.tiles.find(key);
            if (tile == rasters.tiles.end()) {
                if (!mayPaint()) return false;
                tile = rasters.tiles.emplace(key, Paint(request, toPixels, pixels, 0)).first;
                Tile& painted = *tile->second;
                // A turned drawing leaves much of its square clear, and clear pixels cost as much to copy as others.
                const QRect used = PaintedPart(painted.image);
                if (used != painted.image.rect()) {
                    painted.image = used.isEmpty() ? QImage() : painted.image.copy(used);
                    bytes -= painted.bytes;
                    painted.bytes = size_t(painted.image.sizeInBytes());
                    bytes += painted.bytes;
                }
                // Placed in whole pixels, from `at`.
                painted.place = QRectF(pixels.topLeft() + used.topLeft(), used.size());
                painted.source = QRectF(QPointF(), used.size());
            }
            Tile& shown = *tile->second;
            shown.lastUse = frame;
            shown.drawing = request.drawing.get();
            shown.tint = request.tint;
            shown.grey = request.grey;
            shown.asShown = true;
            tiles.push_back(tile->second);
            return true;
        };

        at = {x, y};
        const QRect whole = toPixels.mapRect(ToQt(bounds)).toAlignedRect().adjusted(-1, -1, 1, 1);
        bool complete = true;
        if (std::max(whole.width(), whole.height()) <= LargestWhole) {
            complete = add(0, 0, whole);
        } else {
            const QRect seen = QRectF(ToQt(request.view)).translated(-x, -y).toAlignedRect().intersected(whole);
            const QPoint first = seen.topLeft() - whole.topLeft(), last = seen.bottomRight() - whole.topLeft();
            for (int row = first.y() / ShownTileSize; complete && !seen.isEmpty() && row <= last.y() / ShownTileSize;
                 ++row) {
                for (int column = first.x() / ShownTileSize; complete && column <= last.x() / ShownTileSize; ++column) {
                    const QRect pixels(whole.topLeft() + QPoint(column, row) * ShownTileSize,
                                       QSize(ShownTileSize, ShownTileSize));
                    complete = add(column, row, pixels.intersected(whole));
                }
            }
        }
        if (!complete) tiles.resize(before);
        return complete;
    };

    int x = 0, y = 0;
    const int offsetX = split(m.x, x), offsetY = split(m.y, y);
    // What moves seldom stands at the same offset twice, but goes through the same poses: placed to the nearest
    // pixel, and held to steps twice as coarse, as a moving thing may be, those are painted once.
    if (!collect(offsetX, offsetY, x, y, fine) &&
        !collect(0, 0, int(std::lround(m.x)), int(std::lround(m.y)), 2 * fine))
        return false;
    rasters.shownAsShownIn = frame;
    return true;
}

bool RasterCache::Collect(Rasters& rasters, const Request& request, int step, bool mayGiveUp,
                          std::vector<TilePtr>& tiles) {
    const float scale = std::exp2(float(step) / 2);
    const auto add = [&](int column, int row, QRect pixels, int gutter) {
        const TileKey key{column, row, step, 0, 0, 0, 0, 0};
        auto tile = rasters.tiles.find(key);
        if (tile == rasters.tiles.end()) {
            if (mayGiveUp && paintingTime > PaintingTimePerFrame) return false;
            tile =
                rasters.tiles.emplace(key, Paint(request, QTransform::fromScale(scale, scale), pixels, gutter)).first;
        }
        tile->second->lastUse = frame;
        tile->second->ahead = false;
        tiles.push_back(tile->second);
        return true;
    };

    // The clear rim keeps edges smooth when the picture is turned.
    const QRect whole = PixelsOf(ToQt(request.drawing->Bounds()), scale).adjusted(-1, -1, 1, 1);
    if (std::max(whole.width(), whole.height()) <= LargestWhole) return add(0, 0, whole, 0);

    const QRectF seenArea = ToQt(request.transform).inverted().mapRect(ToQt(request.view));
    const QRect seen = PixelsOf(seenArea, scale).intersected(whole).translated(-whole.topLeft());
    if (seen.isEmpty()) return true;
    const auto pixelsOf = [&](int column, int row) {
        return QRect(whole.topLeft() + QPoint(column, row) * TileSize, QSize(TileSize, TileSize)).intersected(whole);
    };
    // On the processor, the tiles that are missing are painted side by side, on helper threads as well: a pan or a
    // zoom brings several of the ground's in at once.
    if (window.rendererInterface()->graphicsApi() == QSGRendererInterface::Software &&
        !(mayGiveUp && paintingTime > PaintingTimePerFrame)) {
        std::vector<std::pair<TileKey, QRect>> missing;
        for (int row = seen.top() / TileSize; row <= seen.bottom() / TileSize; ++row)
            for (int column = seen.left() / TileSize; column <= seen.right() / TileSize; ++column)
                if (const TileKey key{column, row, step, 0, 0, 0, 0, 0}; !rasters.tiles.contains(key))
                    missing.push_back({key, pixelsOf(column, row)});
        // One that may give up paints about one tile's time of them in a frame, and goes on in the next.
        if (mayGiveUp) missing.resize(std::min(missing.size(), size_t(PaintingThreads / 2)));
        if (missing.size() > 1) PaintSideBySide(rasters, request, QTransform::fromScale(scale, scale), missing, false);
    }
    for (int row = seen.top() / TileSize; row <= seen.bottom() / TileSize; ++row) {
        for (int column = seen.left() / TileSize; column <= seen.right() / TileSize; ++column) {
            // The gutter repeats the neighbours' pixels, so that filtering shows no seam.
            if (!add(column, row, pixelsOf(column, row), 1)) return false;
        }
    }
    // A frame with time to spare paints a tile or two just outside the view, so that a pan or a zoom does not bring a
    // whole row of them in at once.
    if (window.rendererInterface()->graphicsApi() == QSGRendererInterface::Software && !Host::Offscreen() &&
        paintingTime < PaintingTimePerFrame / 2) {
        constexpr int Ahead = TileSize / 4;
        const QRect near = seen.adjusted(-Ahead, -Ahead, Ahead, Ahead) & QRect(QPoint(), whole.size());
        std::vector<std::pair<TileKey, QRect>> soon;
        for (int row = near.top() / TileSize; row <= near.bottom() / TileSize; ++row)
            for (int column = near.left() / TileSize; column <= near.right() / TileSize; ++column)
                if (const TileKey key{column, row, step, 0, 0, 0, 0, 0}; !rasters.tiles.contains(key))
                    soon.push_back({key, pixelsOf(column, row)});
        soon.resize(std::min(soon.size(), size_t(PaintingThreads / 2)));
        if (!soon.empty()) PaintSideBySide(rasters, request, QTransform::fromScale(scale, scale), soon, true);
    }
    return true;
}

void RasterCache::PaintSideBySide(Rasters& rasters, const Request& request, const QTransform& toPixels,
                                  const std::vector<std::pair<TileKey, QRect>>& missing, bool ahead) {
    constexpr int Gutter = 1;
    const auto start = std::chrono::steady_clock::now();
    std::vector<QImage> images(missing.size());
    SideBySide(helpers, missing.size(),
               [&](size_t i) { images[i] = PaintImage(request, toPixels, missing[i].second, Gutter); });
    paintingTime += std::chrono::steady_clock::now() - start;
    for (size_t i = 0; i < missing.size(); ++i) {
        const TilePtr& tile =
            rasters.tiles.emplace(missing[i].first, MakeTile(std::move(images[i]), toPixels, missing[i].second, Gutter))
                .first->second;
        tile->lastUse = frame;
        tile->ahead = ahead;
    }
}

QImage RasterCache::PaintImage(const Request& request, const QTransform& toPixels, QRect pixels, int gutter) {
    const QRect painted = pixels.adjusted(-gutter, -gutter, gutter, gutter);
    QImage image(painted.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.translate(-painted.topLeft());
    painter.setTransform(toPixels, true);
    const QRectF patch = toPixels.inverted().mapRect(QRectF(painted));
    request.drawing->GetStrokes().Paint(
        painter, {float(patch.left()), float(patch.top()), float(patch.right()), float(patch.bottom())});
    painter.end();
    Recolor(image, request.tint, request.grey);
    // An opaque texture is drawn without blending, and hides what lies below it at no cost.
    if (IsOpaque(image)) image.reinterpretAsFormat(QImage::Format_RGB32);
    return image;
}

RasterCache::TilePtr RasterCache::Paint(const Request& request, const QTransform& toPixels, QRect pixels, int gutter) {
    const auto start = std::chrono::steady_clock::now();
    TilePtr tile = MakeTile(PaintImage(request, toPixels, pixels, gutter), toPixels, pixels, gutter);
    paintingTime += std::chrono::steady_clock::now() - start;
    return tile;
}

RasterCache::TilePtr RasterCache::MakeTile(QImage image, const QTransform& toPixels, QRect pixels, int gutter) {
    const QRect painted = pixels.adjusted(-gutter, -gutter, gutter, gutter);
    const QTransform toArt = toPixels.inverted();
    auto tile = std::make_shared<Tile>();
    if (window.rendererInterface()->graphicsApi() == QSGRendererInterface::Software) {
        tile->image = std::move(image);
    } else {
        const auto options = gutter == 0 ? QQuickWindow::TextureCanUseAtlas : QQuickWindow::CreateTextureOptions();
        tile->texture.reset(window.createTextureFromImage(image, options));
        // A texture of its own is drawn in a batch of its own, which costs far more than painting again what nothing
        // shows.
        if (gutter == 0 && !tile->texture->isAtlasTexture() && atlasFreedIn != frame) {
            atlasFreedIn = frame;
            if (FreeAtlas(frame) > 0) tile->texture.reset(window.createTextureFromImage(image, options));
        }
        tile->outsideAtlas = gutter == 0 && !tile->texture->isAtlasTexture();
    }
    tile->place = toArt.mapRect(QRectF(pixels));
    tile->source = QRectF(QPointF(gutter, gutter), pixels.size());
    tile->bytes = size_t(painted.width()) * painted.height() * 4;
    bytes += tile->bytes;
    return tile;
}

size_t RasterCache::FreeAtlas(uint64_t current) {
    size_t freed = 0;
    for (auto& [look, rasters] : looks) {
        std::erase_if(rasters.tiles, [&](const auto& entry) {
            const TilePtr& tile = entry.second;
            if (tile.use_count() != 1 || tile->lastUse == current || !tile->texture || !tile->texture->isAtlasTexture())
                return false;
            freed += tile->bytes;
            return true;
        });
    }
    bytes -= freed;
    bytesAfterTrim = std::min(bytesAfterTrim, bytes);
    return freed;
}

void RasterCache::Touch(const TilePtr& tile) {
    tile->lastUse = frame;
    if (!tile->asShown) return;
    const auto rasters = looks.find({tile->drawing, tile->tint, tile->grey});
    if (rasters != looks.end()) rasters->second.shownAsShownIn = frame;
}

void RasterCache::EndFrame() {
    constexpr uint64_t FramesBetweenTrims = 120;
    const uint64_t ended = frame++;
    paintingTime = {};
    const size_t spareBytes = Host::Resting() ? RestingSpareBytes : SpareBytes;
    if (bytes < bytesAfterTrim + spareBytes / 4 && frame % FramesBetweenTrims != 0) return;

    // Those that found the atlas full are painted again once there is room in it. Otherwise what was painted while it
    // held tiles that are shown no more would stay outside it, each drawn in a batch of its own, for good.
    if (FreeAtlas(ended) > 0) {
        for (auto& [look, rasters] : looks) {
            std::erase_if(rasters.tiles, [&](const auto& entry) {
                if (!entry.second->outsideAtlas) return false;
                bytes -= entry.second->bytes;
                return true;
            });
        }
    }

    std::vector<TilePtr*> spare;
    for (auto& [look, rasters] : looks) {
        // Lately rather than in the frame that ended: a frame in which only the rest of the window changed shows
        // nothing of the world, and would let them go.
        const bool standsBy =
            rasters.shownAsShownIn && ended - *rasters.shownAsShownIn < StandByFrames && rasters.lastStep;
        for (auto& [key, tile] : rasters.tiles) {
            // A tile of the usual size, kept for when what is shown as shown moves.
            if (standsBy && key[7] == 0 && key[2] == *rasters.lastStep && !tile->ahead) continue;
            if (tile.use_count() == 1 && tile->lastUse != ended) spare.push_back(&tile);
        }
    }
    std::ranges::sort(spare, std::greater(), [](const TilePtr* tile) { return (*tile)->lastUse; });
    size_t kept = 0;
    for (TilePtr* tile : spare) {
        kept += (*tile)->bytes;
        if (kept <= spareBytes) continue;
        bytes -= (*tile)->bytes;
        tile->reset();
    }
    for (auto& [look, rasters] : looks) std::erase_if(rasters.tiles, [](const auto& entry) { return !entry.second; });
    std::erase_if(looks, [](const auto& entry) { return entry.second.tiles.empty(); });
    bytesAfterTrim = bytes;
}
