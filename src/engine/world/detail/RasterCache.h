#pragma once

#include <array>
#include <chrono>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include <QImage>
#include <QRectF>
#include <QRgb>
#include <QSGTexture>
#include <QThreadPool>

#include "engine/skeleton/Drawing.h"

class QQuickWindow;

/// Turns drawings into textures at about the size they are shown, so that they are crisp at every zoom. Sizes go in
/// steps of √2. A drawing too large for one texture is cut into tiles, and only those in view are made, which bounds
/// memory by the size of the screen. Small textures share the scene graph's atlas. Used only while it synchronises.
///
/// For a painter that draws on the processor, a drawing that keeps still and stands upright can also be painted as it
/// is shown on the screen, pixel for pixel: such a picture is copied onto the window without any filtering, many times
/// faster than one that is scaled there.
class RasterCache {
public:
    struct Tile {
        /// On the scene graph's graphics; a software painter draws `image` itself.
        std::unique_ptr<QSGTexture> texture;
        QImage image;
        /// Where it lies in the drawing, and the pixels that show that.
        QRectF place, source;
        size_t bytes = 0;
        uint64_t lastUse = 0;
        /// Small enough for the atlas, but it was full.
        bool outsideAtlas = false;
        /// Painted before it came into view, and not shown yet.
        bool ahead = false;
        /// What it shows, for `Touch`.
        const Drawing* drawing = nullptr;
        QRgb tint = 0;
        bool grey = false, asShown = false;
    };
    using TilePtr = std::shared_ptr<Tile>;

    struct Request {
        const DrawingPtr& drawing;
        /// Device pixels to one art unit.
        float detail;
        QRgb tint;
        bool grey;
        /// From the drawing to the item, and what is seen of the item.
        const Affine& transform;
        const ArtBounds& view;
    };

    static RasterCache& Of(QQuickWindow& window);

    /// The pixels of the window: `transform` goes from the drawing to them, `view` is what is seen of them.
    using ScreenRequest = Request;
    /// Adds tiles to draw unscaled and unturned, each at `at` plus its own place in whole pixels. False, and no tiles,
    /// when some are not painted yet and the drawing has seldom been shown so, or this frame has spent its time on
    /// painting.
    bool FetchAsShown(const ScreenRequest& request, QPoint& at, std::vector<TilePtr>& tiles);

    /// Adds the tiles to draw. While zooming, once this frame has spent its time on painting, they may be of the size
    /// used before: then the answer is false, and the caller should ask again in the next frame.
    bool Fetch(const Request& request, std::vector<TilePtr>& tiles);
    size_t Bytes() const { return bytes; }
    /// Counts a tile as shown in this frame again, as a fetch would, for one that is shown as it was without one.
    void Touch(const TilePtr& tile);

private:
    /// A column, a row and a size step; or, for one painted as shown, a column, a row, the four numbers of its turn
    /// and scale, its offset within a pixel, and 1.
    using TileKey = std::array<int, 8>;
    using ShownSize = std::array<int, 5>;

    struct Look {
        const Drawing* drawing;
        QRgb tint;
        bool grey;

        bool operator==(const Look&) const = default;
    };
    struct LookHash {
        size_t operator()(const Look& look) const { return std::hash<const void*>()(look.drawing) + look.tint; }
    };
    /// Every piece in view looks up its tiles in each picture, so these are hashed rather than ordered.
    struct NumbersHash {
        template <size_t N>
        size_t operator()(const std::array<int, N>& numbers) const {
            uint64_t hash = 0;
            for (const int number : numbers) hash = (hash ^ uint32_t(number)) * 0x100000001b3ull;
            return size_t(hash ^ (hash >> 29));
        }
    };
    struct Rasters {
        /// Keeps the address in the key from being used again.
        DrawingPtr drawing;
        std::unordered_map<TileKey, TilePtr, NumbersHash> tiles;
        std::optional<int> lastStep;
        /// The last frame in which it was shown as shown. Its tiles of the usual size stay as long as it is, since a
        /// pan or a zoom falls back on them all at once.
        std::optional<uint64_t> shownAsShownIn;
        /// How often each way of showing it as shown was asked for since that frame.
        std::unordered_map<ShownSize, int, NumbersHash> asked;
        uint64_t askedSince = 0;
    };

    explicit RasterCache(QQuickWindow& window);

    bool Collect(Rasters& rasters, const Request& request, int step, bool mayGiveUp, std::vector<TilePtr>& tiles);
    /// `toPixels` goes from the drawing to the pixels of which `pixels` are painted.
    TilePtr Paint(const Request& request, const QTransform& toPixels, QRect pixels, int gutter);
    /// Touches nothing of this cache, so that several can be painted at once.
    static QImage PaintImage(const Request& request, const QTransform& toPixels, QRect pixels, int gutter);
    TilePtr MakeTile(QImage image, const QTransform& toPixels, QRect pixels, int gutter);
    /// Paints the tiles of the usual size that `missing` names, with their gutters, on several threads; `ahead` when
    /// they are not in view yet.
    void PaintSideBySide(Rasters& rasters, const Request& request, const QTransform& toPixels,
                         const std::vector<std::pair<TileKey, QRect>>& missing, bool ahead);

    /// Drops the tiles in the scene graph's atlas that nothing shows and `current` has not used, and tells their bytes.
    size_t FreeAtlas(uint64_t current);
    void EndFrame();

    QQuickWindow& window;
    std::unordered_map<Look, Rasters, LookHash> looks;
    size_t bytes = 0, bytesAfterTrim = 0;
    uint64_t frame = 0;
    /// The frame in which the atlas was last found full.
    std::optional<uint64_t> atlasFreedIn;
    std::chrono::steady_clock::duration paintingTime{};
    QThreadPool helpers;
};
