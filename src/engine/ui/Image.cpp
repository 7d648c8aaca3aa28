/*
 * Turns three kinds of art into one PictureItem::Drawing: a natural size, a function that renders
 * at a requested pixel size, and a pointer to the art itself. Encoded bytes are tried as a bitmap
 * first and as SVG second; a sprite is drawn from its flattened strokes. The result reaches the
 * item through Picture(), which throws when the element is of another kind.
 */
#include "engine/ui/Image.h"

#include "engine/skeleton/Sprite.h"
#include "engine/skeleton/detail/Strokes.h"
#include "engine/ui/detail/PictureItem.h"

#include <QBuffer>
#include <QImageReader>
#include <QSvgRenderer>

namespace {

std::optional<PictureItem::Drawing> DecodeBitmap(QByteArray bytes) {
    constexpr int MaxSide = 4096;
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer);
    // The format is told from the bytes, so other formats that Qt can read are turned away here.
    if (reader.format() != "png" && reader.format() != "jpeg") return std::nullopt;
    // The size comes from the header, before read() decodes the pixels, so an oversized picture
    // costs no memory for them.
    if (reader.size().width() > MaxSide || reader.size().height() > MaxSide) return std::nullopt;
    const auto image = std::make_shared<const QImage>(reader.read());
    if (image->isNull()) return std::nullopt;
    const auto render = [image](QSize pixels) {
        return image->scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    };
    return PictureItem::Drawing{image->size(), render, image};
}

std::optional<PictureItem::Drawing> DecodeSvg(const QByteArray& bytes) {
    // An <image> would make Qt open a file of the sender's choosing.
    if (!bytes.contains("<svg") || bytes.contains("image ") || bytes.contains("<image") || bytes.contains("<!ENTITY"))
        return std::nullopt;
    const auto svg = std::make_shared<QSvgRenderer>(bytes);
    if (!svg->isValid()) return std::nullopt;
    // The closure shares ownership of the renderer, so it can draw again at a new size after this
    // function has returned.
    return PictureItem::Drawing{svg->viewBoxF().size(),
                                [svg](QSize pixels) { return PictureItem::Render(*svg, pixels); }, svg};
}

} // namespace

PictureItem& Image::Picture() const {
    auto* picture = qobject_cast<PictureItem*>(&Item());
    if (!picture) throw std::logic_error(GetObject().Name() + " is not a Picture");
    return *picture;
}

void Image::SetSprite(SpritePtr sprite) {
    if (!sprite) return Picture().SetDrawing({});
    const ArtBounds bounds = sprite->Bounds();
    const DrawingPtr& flattened = sprite->Flattened();
    const auto render = [drawing = flattened, bounds](QSize pixels) {
        QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.scale(pixels.width() / qreal(bounds.Width()), pixels.height() / qreal(bounds.Height()));
        // Painter calls apply to a point in reverse order: the shift first, then the scale. With
        // left -50 and a width of 200 drawn on 100 pixels, x = -50 lands on 0 and x = 150 on 100.
        painter.translate(-bounds.left, -bounds.top);
        drawing->GetStrokes().Paint(painter, bounds);
        return image;
    };
    Picture().SetDrawing({{bounds.Width(), bounds.Height()}, render, flattened});
}

bool Image::SetEncoded(std::string_view bytes) {
    const QByteArray data(bytes.data(), qsizetype(bytes.size()));
    auto drawing = DecodeBitmap(data);
    if (!drawing) drawing = DecodeSvg(data);
    if (drawing) Picture().SetDrawing(*drawing);
    return drawing.has_value();
}

Vector2 Image::NaturalSize() const {
    // An invalid QSizeF is -1 by -1, so negative sides are raised to zero.
    const QSizeF size = Picture().NaturalSize().expandedTo({0, 0});
    return {float(size.width()), float(size.height())};
}
