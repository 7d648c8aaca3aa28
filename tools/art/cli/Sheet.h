#pragma once

#include "art/compiler/Compiler.h"

namespace art {

struct SheetOptions {
    std::string file = "sheet.png";
    /// Shows frames of the animations of this name ("*" at the end matches any ending) in place of stills.
    std::string animation;
    /// Keeps to the variants whose label contains this.
    std::string variant;
    int frames = 6;
    int cell = 220;
    int width = 1760;
};

/// Writes a labelled picture of every variant and skin.
void WriteSheet(const std::vector<Variant>& variants, const SheetOptions& options);

} // namespace art
