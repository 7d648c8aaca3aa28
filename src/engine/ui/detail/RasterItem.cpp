#include "engine/ui/detail/RasterItem.h"

#include "engine/ui/Screen.h"
#include "engine/ui/detail/SideBySide.h"

#include <QDeadlineTimer>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QThreadPool>
#include <QTimer>

#include <unordered_map>
#include <unordered_set>

namespace {

constexpr int MaxPixels = 4096;

/// The pictures that items have painted lately, kept with the window: icons, captions and drawings that windows show
/// again each time they open. The least lately used go first once they hold more than their share of memory.
class PaintedImages : public QObject {
public:
    static constexpr qsizetype MostBytes = 1536 << 10;
    /// Larger pictures are kept only for a moment.
    static constexpr qsizetype LargeBytes = MostBytes / 8;

    static PaintedImages& Of(QQuickWindow& window) {
        auto* images = dynamic_cast<PaintedImages*>(window.findChild<QObject*>(Name, Qt::FindDirectChildrenOnly));
        return images ? *images : *new PaintedImages(window);
    }

    QImage Find(const QString& key) {
        if (const auto found = images.find(key); found != images.end()) {
            found->second.lastUse = ++uses;
            return found->second.image;
        }
        const auto passing = large.find(key);
        if (passing == large.end()) return {};
        passing->second.until.setRemainingTime(LargeMilliseconds);
        return passing->second.image;
    }

    void Keep(const QString& key, const QImage& image, std::shared_ptr<const void> holds) {
        if (image.sizeInBytes() > LargeBytes) return KeepForAMoment(key, image, std::move(holds));
        bytes += image.sizeInBytes();
        images[key] = {image, std::move(holds), ++uses};
        while (bytes > MostBytes) {
            const auto oldest =
                std::ranges::min_element(images, {}, [](const auto& entry) { return entry.second.lastUse; });
            bytes -= oldest->second.image.sizeInBytes();
            images.erase(oldest);
        }
    }

private:
    struct Kept {
        QImage image;
        std::shared_ptr<const void> holds;
        std::uint64_t lastUse;
    };

    struct Passing {
        QImage image;
        std::shared_ptr<const void> holds;
        QDeadlineTimer until;
    };

    static constexpr auto Name = "PaintedImages";
    /// A picture too large to keep, such as the landscape behind the splash, the loading screen and the sign-in form,
    /// is held this long after it was last painted or found: one view after the other shows it, and painting it again
    /// would hold up each of them.
    static constexpr int LargeMilliseconds = 2000;
    static constexpr qsizetype MostLargeBytes = 24 << 20;

    explicit PaintedImages(QQuickWindow& window) : QObject(&window) {
        setObjectName(Name);
        sweep.setSingleShot(true);
        connect(&sweep, &QTimer::timeout, this, &PaintedImages::LetLargeGo);
    }

    void KeepForAMoment(const QString& key, const QImage& image, std::shared_ptr<const void> holds) {
        if (image.sizeInBytes() > MostLargeBytes) return;
        large.erase(key);
        qsizetype held = image.sizeInBytes();
        for (const auto& [_, passing] : large) held += passing.image.sizeInBytes();
        if (held > MostLargeBytes) large.clear();
        large[key] = {image, std::move(holds), QDeadlineTimer(LargeMilliseconds)};
        if (!sweep.isActive()) sweep.start(LargeMilliseconds);
    }

    void LetLargeGo() {
        std::erase_if(large, [](const auto& entry) { return entry.second.until.hasExpired(); });
        qint64 next = -1;
        for (const auto& [_, passing] : large)
            next = next < 0 ? passing.until.remainingTime() : std::min(next, passing.until.remainingTime());
        if (next >= 0) sweep.start(int(next) + 1);
    }

    std::unordered_map<QString, Kept> images;
    std::unordered_map<QString, Passing> large;
    QTimer sweep;
    qsizetype bytes = 0;
    std::uint64_t uses = 0;
};

} // namespace

/// The items of a window that paint themselves. Before each synchronisation, those that are due a new picture and may
/// paint alone are painted side by side, on helper threads as well: a view that opens, such as the sign-in form,
/// brings a dozen captions at once, each of them an outlined path that takes some milliseconds to fill.
class RasterItem::Painting : public QObject {
public:
    static Painting& Of(QQuickWindow& window) {
        auto* painting = dynamic_cast<Painting*>(window.findChild<QObject*>(Name, Qt::FindDirectChildrenOnly));
        return painting ? *painting : *new Painting(window);
    }

    std::unordered_set<RasterItem*> items;

private:
    static constexpr auto Name = "RasterPainting";
    static constexpr int Threads = 4;

    explicit Painting(QQuickWindow& window) : QObject(&window) {
        setObjectName(Name);
        helpers.setMaxThreadCount(Threads - 1);
        connect(&window, &QQuickWindow::beforeSynchronizing, this, &Painting::PaintDue, Qt::DirectConnection);
    }

    void PaintDue() {
        std::vector<std::pair<RasterItem*, Due>> due;
        for (RasterItem* item : items)
            if (item->PaintsAlone())
                if (std::optional<Due> picture = item->Awaits()) due.push_back({item, std::move(*picture)});
        if (due.size() < 2) return;
        std::vector<QImage> images(due.size());
        SideBySide(helpers, due.size(), [&](size_t i) { images[i] = due[i].first->Finished(due[i].second.pixels); });
        for (size_t i = 0; i < due.size(); ++i) {
            due[i].first->readyKey = due[i].second.key;
            due[i].first->ready = std::move(images[i]);
        }
    }

    QThreadPool helpers;
};

void Recolor(QImage& image, QColor tint, bool grey) {
    if (!grey && tint == Qt::white) return;
    const auto scaled = [&](int value, int by) { return value * by * tint.alpha() / (255 * 255); };
    for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(image.bits()), std::size_t(image.sizeInBytes() / 4))) {
        const QRgb source = grey ? qRgba(qGray(pixel), qGray(pixel), qGray(pixel), qAlpha(pixel)) : pixel;
        pixel = qRgba(scaled(qRed(source), tint.red()), scaled(qGreen(source), tint.green()),
                      scaled(qBlue(source), tint.blue()), scaled(qAlpha(source), 255));
    }
}

RasterItem::RasterItem() {
    setFlag(ItemHasContents);
    connect(this, &RasterItem::lookChanged, this, &RasterItem::Repaint);
    Screen::OnResized().Add(&listening, [this] { update(); });
}

void RasterItem::Repaint() {
    stale = true;
    update();
}

void RasterItem::geometryChange(const QRectF& next, const QRectF& previous) {
    QQuickItem::geometryChange(next, previous);
    if (next.size() != previous.size()) update();
}

RasterItem::~RasterItem() {
    if (painting) static_cast<Painting*>(painting.data())->items.erase(this);
}

void RasterItem::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (change == ItemVisibleHasChanged) update();
    if (change == ItemSceneChange) {
        if (painting) static_cast<Painting*>(painting.data())->items.erase(this);
        painting = nullptr;
        if (data.window) {
            Painting& now = Painting::Of(*data.window);
            now.items.insert(this);
            painting = &now;
        }
    }
}

QSize RasterItem::PixelsToPaint() const {
    const qreal density = Screen::CanvasScale() * window()->effectiveDevicePixelRatio();
    return (PaintedArea().size() * density).toSize().boundedTo({MaxPixels, MaxPixels});
}

QString RasterItem::KeyOf(const std::optional<Look>& look, QSize pixels) const {
    if (!look) return {};
    return QStringLiteral("%1|%2x%3|%4|%5")
        .arg(look->key)
        .arg(pixels.width())
        .arg(pixels.height())
        .arg(tint.rgba())
        .arg(grey);
}

std::optional<RasterItem::Due> RasterItem::Awaits() const {
    if (!window() || !isVisible()) return std::nullopt;
    const QSize pixels = PixelsToPaint();
    if (pixels.isEmpty() || (!stale && pixels == paintedPixels)) return std::nullopt;
    const std::optional<Look> look = Identity();
    if (!look) return std::nullopt;
    QString key = KeyOf(look, pixels);
    if (key == readyKey || !PaintedImages::Of(*window()).Find(key).isNull()) return std::nullopt;
    return Due{pixels, std::move(key)};
}

QImage RasterItem::Finished(QSize pixels) const {
    QImage image = Paint(pixels).convertedTo(QImage::Format_ARGB32_Premultiplied);
    if (!image.isNull()) Recolor(image, tint, grey);
    return image;
}

QSGNode* RasterItem::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) {
    // A hidden backdrop gives its pixels back, some MB each, rather than keep them until it shows again: the hidden
    // loading screen would hold its landscape all along, at whatever size it was shown last.
    if (!isVisible() && qint64(paintedPixels.width()) * paintedPixels.height() * 4 > PaintedImages::LargeBytes) {
        delete oldNode;
        paintedPixels = {};
        return nullptr;
    }
    const QRectF area = PaintedArea();
    const QSize pixels = PixelsToPaint();
    auto* node = static_cast<QSGImageNode*>(oldNode);
    if (!node || stale || pixels != paintedPixels) {
        delete node;
        const std::optional<Look> look = pixels.isEmpty() ? std::nullopt : Identity();
        const QString key = KeyOf(look, pixels);
        QImage image = look ? PaintedImages::Of(*window()).Find(key) : QImage();
        if (image.isNull()) {
            const bool painted = look && key == readyKey && !ready.isNull();
            image = painted ? std::exchange(ready, {}) : pixels.isEmpty() ? QImage() : Finished(pixels);
            readyKey.clear();
            ready = {};
            if (image.isNull()) return nullptr;
            // A copy of the pixels only: the image that was painted keeps its painter's engine, and that engine its
            // stroker's and rasteriser's buffers, for as long as it lives.
            if (look) PaintedImages::Of(*window()).Keep(key, image.copy(), look->holds);
        }
        node = window()->createImageNode();
        node->setTexture(window()->createTextureFromImage(image, QQuickWindow::TextureCanUseAtlas));
        node->setOwnsTexture(true);
        node->setSourceRect(image.rect());
        node->setFiltering(QSGTexture::Linear);
        stale = false;
        paintedPixels = pixels;
    }
    node->setRect(area);
    return node;
}
