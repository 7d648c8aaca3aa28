#include "engine/world/detail/RasterCache.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGRendererInterface>

#include "engine/runtime/Time.h"
#include "engine/skeleton/detail/Strokes.h"
#include "engine/ui/detail/RasterItem.h"

namespace {

constexpr int TileSize = 254, LargestWhole = 512;
constexpr int CoarsestStep = -12, FinestStep = 12;
/// An old size stands in only this many steps away: a coarser would be a blur, a finer would need too many tiles.
constexpr int CoarsestStandIn = 4, FinestStandIn = 2;
constexpr auto PaintingTimePerFrame = std::chrono::milliseconds(8);
/// For tiles that nothing shows any more, kept in case they come back into view.
constexpr size_t SpareBytes = 8 << 20;

/// A tenth of magnification is not seen, and saves a whole step.
int StepFor(float detail) {
    return std::clamp(static_cast<int>(std::ceil(2 * std::log2(detail) - 0.2f)), CoarsestStep, FinestStep);
}

QRect PixelsOf(const QRectF& area, float scale) {
    return QRectF(area.topLeft() * scale, area.size() * scale).toAlignedRect();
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
    // On virtual time a frame is drawn only for a screenshot, which should not show work in progress.
    const bool mayWait =
        standIn != step && standIn >= step - CoarsestStandIn && standIn <= step + FinestStandIn && !Time::IsVirtual();
    const size_t before = tiles.size();
    if (Collect(rasters, request, step, mayWait, tiles)) {
        rasters.lastStep = step;
        return true;
    }
    tiles.resize(before);
    Collect(rasters, request, standIn, false, tiles);
    return false;
}

bool RasterCache::Collect(Rasters& rasters, const Request& request, int step, bool mayGiveUp,
                          std::vector<TilePtr>& tiles) {
    const float scale = std::exp2(float(step) / 2);
    const auto add = [&](int column, int row, QRect pixels, int gutter) {
        auto tile = rasters.tiles.find({step, column, row});
        if (tile == rasters.tiles.end()) {
            if (mayGiveUp && paintingTime > PaintingTimePerFrame) return false;
            tile = rasters.tiles.emplace(TileKey{step, column, row}, Paint(request, scale, pixels, gutter)).first;
        }
        tile->second->lastUse = frame;
        tiles.push_back(tile->second);
        return true;
    };

    // The clear rim keeps edges smooth when the picture is turned.
    const QRect whole = PixelsOf(ToQt(request.drawing->Bounds()), scale).adjusted(-1, -1, 1, 1);
    if (std::max(whole.width(), whole.height()) <= LargestWhole) return add(0, 0, whole, 0);

    const QRectF seenArea = ToQt(request.transform).inverted().mapRect(ToQt(request.view));
    const QRect seen = PixelsOf(seenArea, scale).intersected(whole).translated(-whole.topLeft());
    if (seen.isEmpty()) return true;
    for (int row = seen.top() / TileSize; row <= seen.bottom() / TileSize; ++row) {
        for (int column = seen.left() / TileSize; column <= seen.right() / TileSize; ++column) {
            const QRect pixels(whole.topLeft() + QPoint(column, row) * TileSize, QSize(TileSize, TileSize));
            // The gutter repeats the neighbours' pixels, so that filtering shows no seam.
            if (!add(column, row, pixels.intersected(whole), 1)) return false;
        }
    }
    return true;
}

RasterCache::TilePtr RasterCache::Paint(const Request& request, float scale, QRect pixels, int gutter) {
    const auto start = std::chrono::steady_clock::now();
    const QRect painted = pixels.adjusted(-gutter, -gutter, gutter, gutter);
    QImage image(painted.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.translate(-painted.topLeft());
    painter.scale(scale, scale);
    request.drawing->GetStrokes().Paint(painter,
                                        {float(painted.left()) / scale, float(painted.top()) / scale,
                                         float(painted.right() + 1) / scale, float(painted.bottom() + 1) / scale});
    painter.end();
    Recolor(image, request.tint, request.grey);
    // An opaque texture is drawn without blending, and hides what lies below it at no cost.
    if (IsOpaque(image)) image.reinterpretAsFormat(QImage::Format_RGB32);

    auto tile = std::make_shared<Tile>();
    const auto options = gutter == 0 ? QQuickWindow::TextureCanUseAtlas : QQuickWindow::CreateTextureOptions();
    tile->texture.reset(window.createTextureFromImage(image, options));
    // A texture of its own is drawn in a batch of its own, which costs far more than painting again what nothing shows.
    // The software backend has no atlas.
    const bool wantsAtlas = gutter == 0 && window.rendererInterface()->graphicsApi() != QSGRendererInterface::Software;
    if (wantsAtlas && !tile->texture->isAtlasTexture() && atlasFreedIn != frame) {
        atlasFreedIn = frame;
        if (FreeAtlas(frame) > 0) tile->texture.reset(window.createTextureFromImage(image, options));
    }
    tile->outsideAtlas = wantsAtlas && !tile->texture->isAtlasTexture();
    tile->place = QRectF(QPointF(pixels.topLeft()) / scale, QSizeF(pixels.size()) / scale);
    tile->source = QRectF(QPointF(gutter, gutter), pixels.size());
    tile->bytes = image.sizeInBytes();
    bytes += tile->bytes;
    paintingTime += std::chrono::steady_clock::now() - start;
    return tile;
}

size_t RasterCache::FreeAtlas(uint64_t current) {
    size_t freed = 0;
    for (auto& [look, rasters] : looks) {
        std::erase_if(rasters.tiles, [&](const auto& entry) {
            const TilePtr& tile = entry.second;
            if (tile.use_count() != 1 || tile->lastUse == current || !tile->texture->isAtlasTexture()) return false;
            freed += tile->bytes;
            return true;
        });
    }
    bytes -= freed;
    bytesAfterTrim = std::min(bytesAfterTrim, bytes);
    return freed;
}

void RasterCache::EndFrame() {
    constexpr uint64_t FramesBetweenTrims = 120;
    const uint64_t ended = frame++;
    paintingTime = {};
    if (bytes < bytesAfterTrim + SpareBytes / 4 && frame % FramesBetweenTrims != 0) return;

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
    for (auto& [look, rasters] : looks)
        for (auto& [key, tile] : rasters.tiles)
            if (tile.use_count() == 1 && tile->lastUse != ended) spare.push_back(&tile);
    std::ranges::sort(spare, std::greater(), [](const TilePtr* tile) { return (*tile)->lastUse; });
    size_t kept = 0;
    for (TilePtr* tile : spare) {
        kept += (*tile)->bytes;
        if (kept <= SpareBytes) continue;
        bytes -= (*tile)->bytes;
        tile->reset();
    }
    for (auto& [look, rasters] : looks) std::erase_if(rasters.tiles, [](const auto& entry) { return !entry.second; });
    std::erase_if(looks, [](const auto& entry) { return entry.second.tiles.empty(); });
    bytesAfterTrim = bytes;
}
