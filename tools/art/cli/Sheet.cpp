/*
 * Lays out variants as a grid of labelled cells in one picture, either a still for each skin or a
 * row of frames for each matching animation. WriteSheet collects the cells, works out the shared
 * bounds from all of them, and only then paints, because the scale of a cell depends on the others
 * of its name.
 */
#include "art/cli/Sheet.h"

#include <QImage>
#include <QPainter>

#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/detail/Strokes.h"

namespace art {
namespace {

constexpr int LabelHeight = 18, Margin = 6;
constexpr float LargestScale = 4;

struct Cell {
    // Borrowed from the list given to WriteSheet, which must outlive the cells.
    const Variant* variant;
    std::string label;
    std::unique_ptr<Skeleton> skeleton;
};

Cell MakeCell(const Variant& variant, const std::string& skin) {
    Cell cell{&variant, variant.name + variant.label, std::make_unique<Skeleton>(variant.rig)};
    if (skin != "default") cell.label += " [" + skin + "]";
    cell.skeleton->SetSkin(skin);
    // Not advanced here, so a still shows the start of idle.
    cell.skeleton->Play("idle", true);
    return cell;
}

void AddFrames(std::vector<Cell>& cells, const Variant& variant, const SheetOptions& options) {
    const AnimationTrack wanted{options.animation};
    for (const SkeletonAnimation& animation : variant.rig->animations) {
        if (!wanted.Matches(animation.name)) continue;
        for (int frame = 0; frame < options.frames; ++frame) {
            Cell& cell = cells.emplace_back(MakeCell(variant, "default"));
            // Six frames of 1.2 seconds fall on 0, 0.2 and so on to 1.0; the end is left out, as
            // in a loop it equals the start.
            const float time = animation.duration * float(frame) / float(options.frames);
            cell.label = frame == 0 ? cell.label + " " + animation.name : fmt::format("{:.2f} s", time);
            cell.skeleton->Play(animation.name, false);
            cell.skeleton->Advance(time);
        }
    }
}

QPolygonF Diamond(float cells) {
    const qreal half = cells * ArtUnitsPerCell / 2;
    return ToQt(Affine::Ground()).map(QPolygonF(QRectF(-half, -half, 2 * half, 2 * half)));
}

/// The variants of one declaration share their bounds, so that their sizes can be compared.
std::map<std::string, ArtBounds> BoundsByName(const std::vector<Cell>& cells) {
    std::map<std::string, ArtBounds> bounds;
    for (const Cell& cell : cells) {
        ArtBounds& box = bounds[cell.variant->name];
        for (const auto& piece : cell.skeleton->Pose()) box.Add(piece.transform((*piece.drawing)->Bounds()));
        const float half = cell.variant->footprint * ArtUnitsPerCell / 2;
        // The footprint counts too, so that the diamond fits into the cell.
        box.Add(Affine::Ground()(ArtBounds{-half, -half, half, half}));
    }
    return bounds;
}

void PaintCell(QPainter& painter, const Cell& cell, const ArtBounds& bounds, int size) {
    painter.fillRect(1, 1, size - 2, size - 2, QColor("#8fd06a"));
    // In a cell of 220 the art gets 208 pixels: bounds of 100 by 200 are scaled by 1.04, while 20
    // by 30 would give 6.9 and is held at 4.
    const float scale = std::min(LargestScale, float(size - 2 * Margin) / std::max(bounds.Width(), bounds.Height()));
    painter.setPen(QColor("#33264d"));
    painter.drawText(QRect(0, size - 1, size, LabelHeight), Qt::AlignCenter, QString::fromStdString(cell.label));
    painter.drawText(4, 14, QString("%1x%2").arg(std::lround(bounds.Width())).arg(std::lround(bounds.Height())));

    painter.translate(size / 2.0, size / 2.0);
    painter.scale(scale, scale);
    painter.translate(-bounds.Centre().x, -bounds.Centre().y);
    // A width of 0 keeps the line one pixel thin at any scale.
    painter.setPen(QPen(QColor(255, 255, 255, 170), 0));
    painter.drawPolygon(Diamond(cell.variant->footprint));
    PaintSkeleton(painter, *cell.skeleton);
}

} // namespace

void WriteSheet(const std::vector<Variant>& variants, const SheetOptions& options) {
    std::vector<Cell> cells;
    for (const Variant& variant : variants) {
        // An empty label is searched as a blank, so a filter of one blank finds unlabelled
        // variants; an empty filter finds all.
        if ((variant.label.empty() ? " " : variant.label).find(options.variant) == std::string::npos) continue;
        if (!options.animation.empty())
            AddFrames(cells, variant, options);
        else
            for (const SkeletonSkin& skin : variant.rig->skins) cells.push_back(MakeCell(variant, skin.name));
    }
    if (cells.empty()) throw std::runtime_error("there is nothing to show");

    const int count = static_cast<int>(cells.size());
    // The check above ensures a count of at least 1, which clamp needs for its range.
    int columns = std::clamp(options.width / options.cell, 1, count);
    // Rounds down to whole animations: 8 columns with 6 frames become 6, so each animation starts
    // a row. If fewer fit, the sheet grows wider than asked.
    if (!options.animation.empty()) columns = std::max(1, columns / options.frames) * options.frames;
    const int rowHeight = options.cell + LabelHeight;
    QImage image(columns * options.cell, (count + columns - 1) / columns * rowHeight, QImage::Format_RGB32);
    image.fill(QColor("#fffaf0"));

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font("Andika");
    font.setPixelSize(12);
    painter.setFont(font);
    const auto bounds = BoundsByName(cells);
    for (int i = 0; i < count; ++i) {
        // Replaces the shift and scale that PaintCell left behind.
        painter.setTransform(QTransform::fromTranslate(i % columns * options.cell, i / columns * rowHeight));
        PaintCell(painter, cells[i], bounds.at(cells[i].variant->name), options.cell);
    }
    painter.end();
    if (!image.save(QString::fromStdString(options.file))) throw std::runtime_error("cannot write " + options.file);
}

} // namespace art
