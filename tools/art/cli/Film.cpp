/*
 * Renders one animation of a single variant into a folder of numbered PNG files. WriteFilm checks
 * its options first and throws before anything is written, then poses, paints and saves frame
 * after frame; a file that cannot be saved ends the run and leaves the earlier ones.
 */
#include "art/cli/Film.h"

#include <QImage>
#include <QPainter>

#include <filesystem>

#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/detail/Strokes.h"

namespace art {

void WriteFilm(const std::vector<Variant>& variants, const FilmOptions& options) {
    if (variants.size() != 1) throw std::runtime_error("a film is made of exactly one drawing; choose it with --only");
    if (options.view.size() != 4) throw std::runtime_error("the view is left, top, width and height");
    const Variant& variant = variants.front();
    const auto animation = std::ranges::find(variant.rig->animations, options.animation, &SkeletonAnimation::name);
    if (animation == variant.rig->animations.end())
        throw std::runtime_error(variant.name + " has no animation " + options.animation);

    std::filesystem::create_directories(options.folder);
    // At 12 a second, 1.5 seconds give 18 frames, from 0 to 17/12; the end itself is not filmed. A
    // duration of zero still gives one.
    const int frames = std::max(1, int(std::lround(animation->duration * float(options.fps))));
    for (int frame = 0; frame < frames; ++frame) {
        // A new skeleton each time is advanced from the start, so rounding does not add up.
        Skeleton skeleton(variant.rig);
        skeleton.Play(options.animation, false);
        skeleton.Advance(float(frame) / float(options.fps));
        QImage image(options.width, options.height, QImage::Format_RGB32);
        image.fill(QColor("#2c2560"));
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        // Points are shifted first, then scaled: -480, -270 lands on 0, 0.
        painter.scale(options.width / options.view[2], options.height / options.view[3]);
        painter.translate(-options.view[0], -options.view[1]);
        PaintSkeleton(painter, skeleton);
        painter.end();
        const auto file = std::filesystem::path(options.folder) / fmt::format("frame{:03}.png", frame);
        if (!image.save(QString::fromStdString(file.string())))
            throw std::runtime_error("cannot write " + file.string());
    }
}

} // namespace art
