/*
 * Measures a caption at its full size, fits that size into the item, and paints the glyphs as one
 * path. Measure stores `natural`, which PaintedArea and Paint both rely on, so it has to run after
 * each change of text, family or size.
 */
#include "engine/ui/detail/CaptionItem.h"

#include <QFontMetricsF>
#include <QPainterPath>

CaptionItem::CaptionItem() {
    // Colours and alignment raise lookChanged instead, as they leave the measurements alone.
    connect(this, &CaptionItem::textChanged, this, &CaptionItem::Measure);
}

QFont CaptionItem::Font() const {
    QFont font(family);
    font.setBold(true);
    font.setPixelSize(std::max(1, fontSize));
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

void CaptionItem::Measure() {
    const QFontMetricsF metrics(Font());
    const QStringList lines = text.split('\n');
    qreal widest = 0;
    for (const QString& line : lines) widest = std::max(widest, metrics.horizontalAdvance(line));
    natural = QSizeF(widest, LineHeight() * qreal(lines.size())) + QSizeF(2, 2) * OutlineWidth();
    setImplicitSize(text.isEmpty() ? 0 : std::ceil(natural.width()), std::ceil(natural.height()));
    Repaint();
}

QRectF CaptionItem::PaintedArea() const {
    if (text.isEmpty()) return {};
    // Shrinks only: a natural width of 200 in an item 100 wide halves both sides, while a wider
    // item leaves them as they are.
    const QSizeF fitted = natural * std::min(1.0, width() / natural.width());
    const qreal share = alignment == Qt::AlignLeft ? 0 : alignment == Qt::AlignRight ? 1 : 0.5;
    return {QPointF((width() - fitted.width()) * share, (height() - fitted.height()) / 2), fitted};
}

QImage CaptionItem::Paint(QSize pixels) const {
    const QFont font = Font();
    const QFontMetricsF metrics(font);
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    // Centres the capitals in the line's height, then lifts them by 3% of the font size.
    qreal baseline = OutlineWidth() + (LineHeight() + metrics.capHeight()) / 2 - fontSize * 0.03;
    for (const QString& line : text.split('\n')) {
        path.addText((natural.width() - metrics.horizontalAdvance(line)) / 2, baseline, font, line);
        baseline += LineHeight();
    }
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(pixels.width() / natural.width(), pixels.height() / natural.height());
    // A stroke runs along the middle of its pen, so the pen is twice the outline's width; the fill
    // painted afterwards covers the inner half.
    painter.strokePath(path, QPen(outline, OutlineWidth() * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.fillPath(path, color);
    return image;
}

// Names what Paint draws from. Alignment is left out, because it only moves PaintedArea.
std::optional<RasterItem::Look> CaptionItem::Identity() const {
    // The text comes last, so that no text can pass for another caption's.
    return Look{QStringLiteral("caption|%1|%2|%3|%4|").arg(family).arg(fontSize).arg(color.rgba()).arg(outline.rgba()) +
                    text,
                nullptr};
}
