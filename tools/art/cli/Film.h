#pragma once

#include "art/compiler/Compiler.h"

namespace art {

struct FilmOptions {
    std::string folder = "film";
    std::string animation = "film";
    int fps = 12;
    int width = 640;
    int height = 360;
    /// The part of the drawing that is filmed: left, top, width and height in art units.
    std::vector<float> view = {-480, -270, 960, 540};
};

/// Writes one PNG a frame, frame000.png on, of the animation of the one variant that is given.
void WriteFilm(const std::vector<Variant>& variants, const FilmOptions& options);

} // namespace art
