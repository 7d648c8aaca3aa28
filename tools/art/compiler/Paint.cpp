/*
 * Turns paint text into three-tone materials and into values for SVG. ReadPaint takes the text
 * apart from its end: first an opacity, then a gradient ending, and Resolve then peels off tones
 * until a hex colour or a named paint is left. A flat paint uses only the middle tone.
 */
#include "art/compiler/Paint.h"

#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "art/compiler/Expression.h"
#include "art/compiler/Source.h"

namespace art {
namespace {

Rgb Mix(const Rgb& from, const Rgb& to, float part) {
    return {std::lerp(from[0], to[0], part), std::lerp(from[1], to[1], part), std::lerp(from[2], to[2], part)};
}

/// Light is warm, and shade leans towards the ink.
Material Derive(const Rgb& middle) {
    // A middle of 100, 100, 100 gives a light of about 170, 168, 163 and a dark of about 89, 80,
    // 94.
    return {Mix(middle, {255, 252, 240}, 0.45f), middle, Mix(middle, {60, 30, 80}, 0.28f)};
}

Rgb ReadHex(std::string_view text) {
    const std::string_view digits = text.substr(1);
    unsigned bits = 0;
    const char* end = std::from_chars(digits.data(), digits.data() + digits.size(), bits, 16).ptr;
    // The length test also refuses a lone "#", where no digit is read and the end matches.
    if (end != digits.data() + digits.size() || (digits.size() != 3 && digits.size() != 6))
        throw Mistake(fmt::format("\"{}\" is not a colour", text));
    // Times 17 doubles a digit: "f90" gives 255, 153 and 0, the same as "ff9900".
    if (digits.size() == 3) return {(bits >> 8) * 17.f, (bits >> 4 & 15) * 17.f, (bits & 15) * 17.f};
    return {float(bits >> 16), float(bits >> 8 & 255), float(bits & 255)};
}

// Each part must lie within 0 to 255 to fill exactly two digits; mixing with a part between 0 and
// 1 keeps it there.
std::string Hex(const Rgb& c) {
    return fmt::format("{:02x}{:02x}{:02x}", std::lround(c[0]), std::lround(c[1]), std::lround(c[2]));
}

// Endings are peeled from the right but take effect from the left: "wood.l.d" takes the light of
// wood as a new middle, derives tones around it and then takes the dark of those.
Material Resolve(std::string_view text, const Materials& materials) {
    if (text.ends_with(".l")) return Derive(Resolve(text.substr(0, text.size() - 2), materials).light);
    if (text.ends_with(".d")) return Derive(Resolve(text.substr(0, text.size() - 2), materials).dark);
    if (text.starts_with('#')) return Derive(ReadHex(text));
    if (const Material* material = materials.Find(std::string(text))) return *material;
    throw Mistake(fmt::format("there is no paint \"{}\"", text));
}

struct GradientKind {
    std::string_view ending, element, attributes;
};

// Attributes begin with a space because they are put straight after the id.
constexpr GradientKind GradientKinds[] = {
    {".g", "linearGradient", ""},
    {".v", "linearGradient", R"( x2="0" y2="1")"},
    {".r", "radialGradient", R"( cx=".36" cy=".3" fx=".36" fy=".3" r=".8")"},
    {".glow", "radialGradient", R"( cx=".5" cy=".5" r=".5")"},
};

Paint Gradient(const GradientKind& kind, const Material& m) {
    // The id is made of the kind and the colours, so equal gradients get equal ids and elements.
    const std::string id = fmt::format("{}{}{}{}", kind.ending.substr(1), Hex(m.light), Hex(m.middle), Hex(m.dark));
    const std::string stops =
        kind.ending == ".glow"
            ? fmt::format(R"(<stop stop-color="#{0}"/><stop offset="1" stop-color="#{0}" stop-opacity="0"/>)",
                          Hex(m.middle))
            : fmt::format(R"(<stop stop-color="#{}"/><stop offset=".5" stop-color="#{}"/>)"
                          R"(<stop offset="1" stop-color="#{}"/>)",
                          Hex(m.light), Hex(m.middle), Hex(m.dark));
    return {"url(#" + id + ")", fmt::format(R"(<{0} id="{1}"{2}>{3}</{0}>)", kind.element, id, kind.attributes, stops)};
}

} // namespace

Material ReadMaterial(const std::vector<std::string>& tones, const Materials& materials) {
    if (tones.size() == 1) return Resolve(tones[0], materials);
    if (tones.size() != 3) throw Mistake("a paint takes one tone or three");
    // The middle is the tone that was asked for, since Resolve moves a ".l" or ".d" tone there.
    return {Resolve(tones[0], materials).middle, Resolve(tones[1], materials).middle,
            Resolve(tones[2], materials).middle};
}

Paint ReadPaint(std::string_view text, const Materials& materials) {
    if (const size_t slash = text.rfind('/'); slash != text.npos) {
        // In "aqua/50.d" the search stops at the "d", so `end` is the dot before it; "aqua.d" is
        // read again and its opacity multiplied by 0.5.
        const size_t dot = text.find_first_not_of("0123456789.", slash + 1);
        // A drawing may add a tone to a paint that was handed to it with an opacity, as in "aqua/50.d".
        const size_t end = dot == text.npos ? text.size() : dot - 1;
        Paint paint = ReadPaint(fmt::format("{}{}", text.substr(0, slash), text.substr(end)), materials);
        paint.opacity *= Number(text.substr(slash + 1, end - slash - 1)) / 100;
        return paint;
    }
    // A tone or gradient added to "none" still paints nothing.
    if (text == "none" || text.starts_with("none.")) return {};
    for (const GradientKind& kind : GradientKinds)
        if (text.ends_with(kind.ending))
            return Gradient(kind, Resolve(text.substr(0, text.size() - kind.ending.size()), materials));
    return {"#" + Hex(Resolve(text, materials).middle)};
}

} // namespace art
