#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "art/compiler/Scoped.h"

namespace art {

using Rgb = std::array<float, 3>;

struct Material {
    Rgb light, middle, dark;
};

/// A paint as SVG wants it.
struct Paint {
    /// "none", a colour, or a reference to the gradient.
    std::string value = "none";
    /// The gradient's element, when it is one.
    std::string gradient;
    float opacity = 1;
};

using Materials = Scoped<Material>;

/// From one paint, whose tones are copied or derived, or from three.
Material ReadMaterial(const std::vector<std::string>& tones, const Materials& materials);
/// Reads the likes of "wood", "#f90.l" and "gold.r/40".
Paint ReadPaint(std::string_view text, const Materials& materials);

} // namespace art
