/*
 * Turns an icon name or a caller's drawing into what RasterItem asks for: the area to cover, the
 * painted pixels and a key for finding them again. Both setters fill the same `drawing`, so
 * painting takes one path whichever was used. Parsed icons are shared by name between the items.
 */
#include "engine/ui/detail/PictureItem.h"

#include "engine/runtime/Application.h"
#include "engine/runtime/Log.h"

#include <QSvgRenderer>

namespace {

QSvgRenderer& IconNamed(const QString& name) {
    static QPointer<QObject> icons;
    if (!icons) icons = new QObject(qApp);
    auto* icon = icons->findChild<QSvgRenderer*>(name, Qt::FindDirectChildrenOnly);
    if (!icon) {
        icon = new QSvgRenderer(icons);
        icon->setObjectName(name);
        const auto folder = QString::fromStdString(Application::SharedFolder() / "icons/");
        // A name with ".." is refused before loading, so it cannot lead out of the icons folder.
        // An icon that fails stays registered under its name, so later calls find it and neither
        // load nor log again.
        if (name.contains("..") || !icon->load(folder + name + ".svg"))
            Log::Write(Log::Level::Exception, "There is no icon \"" + name.toStdString() + "\"");
    }
    return *icon;
}

} // namespace

QImage PictureItem::Render(QSvgRenderer& svg, QSize pixels) {
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    svg.render(&painter);
    return image;
}

QImage PictureItem::RenderIcon(const QString& name, QSize pixels) {
    return Render(IconNamed(name), pixels);
}

void PictureItem::SetSource(const QString& name) {
    // An empty name goes on even when `source` is empty already, because `SetDrawing` leaves it so
    // and its drawing still has to be cleared.
    if (name == source && !name.isEmpty()) return;
    source = name;
    drawing = {};
    if (!name.isEmpty()) drawing = {IconNamed(name).viewBoxF().size(), std::bind_front(RenderIcon, name)};
    emit drawingChanged();
    Repaint();
}

void PictureItem::SetDrawing(Drawing newDrawing) {
    source.clear();
    drawing = std::move(newDrawing);
    emit drawingChanged();
    Repaint();
}

qreal PictureItem::Aspect() const {
    return drawing.naturalSize.isEmpty() ? 1 : drawing.naturalSize.width() / drawing.naturalSize.height();
}

QRectF PictureItem::PaintedArea() const {
    if (drawing.naturalSize.isEmpty()) return {};
    // A 200x100 drawing in a 100x100 item becomes 100x50, or with `cover` 200x100, which reaches
    // 50 past the left and right edges.
    QRectF area({}, drawing.naturalSize.scaled(size(), cover ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio));
    area.moveCenter({width() / 2, height() / 2});
    return area;
}

std::optional<RasterItem::Look> PictureItem::Identity() const {
    if (!source.isEmpty()) return Look{"icon|" + source, nullptr};
    if (!drawing.identity) return std::nullopt;
    // The key holds an address, so the look also shares ownership: while a kept picture has it, no
    // other drawing can get the same address and be taken for this one.
    return Look{QStringLiteral("drawing|%1").arg(quintptr(drawing.identity.get())), drawing.identity};
}
