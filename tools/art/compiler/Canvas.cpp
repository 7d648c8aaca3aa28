/*
 * Turns drawing commands into one skin of a rig: SVG text grouped in layers, plus bones and
 * animations. `state` holds the transform, opacity, bone and pass that commands work under; Place
 * and AddBone change it, and the shapes, SVG and motions that follow use it. StartAnimation has to
 * come before AddTrack, which adds to the newest animation. Finish comes last, since it moves the
 * bones and animations out.
 */
#include "art/compiler/Canvas.h"

#include <map>

#include <fmt/format.h>

namespace art {
namespace {

using Channel = AnimationTrack::Channel;
using Easing = AnimationTrack::Easing;

// Used when a shape gives no `w`. It is divided by the magnification before it is written, except
// on a line with an edge.
constexpr float OutlineWidth = 3;

const std::map<std::string, Channel> Channels{
    {"x", Channel::X},       {"y", Channel::Y},       {"rot", Channel::Rotation}, {"scale", Channel::Scale},
    {"sx", Channel::ScaleX}, {"sy", Channel::ScaleY}, {"alpha", Channel::Alpha}};
const std::map<std::string, Easing> Easings{
    {"smooth", Easing::Smooth}, {"linear", Easing::Linear}, {"step", Easing::Step}};

template <class T>
T Named(const std::map<std::string, T>& table, const std::string& name, const char* what) {
    auto found = table.find(name);
    if (found == table.end()) throw Mistake(fmt::format("there is no {} \"{}\"", what, name));
    return found->second;
}

// Both bounds are inclusive: a rect passes 4 and 5, so its corner radius may be left out.
std::vector<float> NumbersOf(std::string_view text, size_t least, size_t most, std::string_view what) {
    std::vector<float> numbers = Numbers(text);
    if (numbers.size() < least || numbers.size() > most)
        throw Mistake(fmt::format("\"{}\" does not take {} numbers", what, numbers.size()));
    return numbers;
}

// A minus written before a negative value gives two signs, so "--5" becomes " 5", which is
// positive. The text ends up inside a quoted attribute, and the list of allowed characters keeps
// out quotes and angle brackets. A path must also begin with a move.
std::string PathData(std::string data) {
    for (size_t at; (at = data.find("--")) != data.npos;) data.replace(at, 2, " ");
    const size_t stray = data.find_first_not_of("MmLlHhVvCcSsQqTtAaZze0123456789+-., ");
    if (stray != data.npos || !(data.starts_with('M') || data.starts_with('m')))
        throw Mistake("\"" + data + "\" is not a path");
    return data;
}

/// The start of the shape's element, up to its paints.
std::string Geometry(std::string_view shape, const std::string& text) {
    // The element is left open here, because Draw appends the paints and the transform before
    // closing it.
    if (shape == "circle") {
        const auto n = NumbersOf(text, 3, 3, shape);
        return fmt::format(R"(<circle cx="{}" cy="{}" r="{}")", n[0], n[1], std::abs(n[2]));
    }
    if (shape == "ellipse") {
        const auto n = NumbersOf(text, 4, 4, shape);
        return fmt::format(R"(<ellipse cx="{}" cy="{}" rx="{}" ry="{}")", n[0], n[1], std::abs(n[2]), std::abs(n[3]));
    }
    if (shape == "rect") {
        const auto n = NumbersOf(text, 4, 5, shape);
        const float width = std::abs(n[2]), height = std::abs(n[3]);
        // A negative size reaches back from the given corner: x 10 with width -4 becomes x 6 with
        // width 4. The corner radius is held to half the shorter side.
        return fmt::format(R"(<rect x="{}" y="{}" width="{}" height="{}" rx="{}")", n[0] + std::min(n[2], 0.f),
                           n[1] + std::min(n[3], 0.f), width, height,
                           n.size() == 5 ? std::min({n[4], width / 2, height / 2}) : 0);
    }
    // Text that begins with a move is read as path data for poly and line too, so these can have
    // curves.
    if (shape == "path" || text.starts_with('M') || text.starts_with('m')) return "<path d=\"" + PathData(text) + "\"";
    const auto points = NumbersOf(text, 4, text.size(), shape);
    if (points.size() % 2 != 0) throw Mistake("the last point has no y");
    // SVG reads further pairs after the first M as straight lines, so the bare list of points is
    // enough. A poly is closed with z, a line stays open.
    return fmt::format(R"(<path d="M{}{}")", fmt::join(points, " "), shape == "poly" ? "z" : "");
}

std::string TransformAttribute(const Affine& m) {
    if (m == Affine()) return "";
    return fmt::format(R"x( transform="matrix({:.5g} {:.5g} {:.5g} {:.5g} {:.6g} {:.6g})")x", m.a, m.b, m.c, m.d, m.x,
                       m.y);
}

/// Keys that do not say when are spread evenly between those that do.
std::vector<AnimationTrack::Key> ReadKeys(const std::vector<std::string>& words) {
    // Worked example: "1 3 .5:2 0" first gets the times 0, 1, .5 and 1. On reaching the timed
    // third key, the second is moved to .25, halfway between 0 and .5. The last key has no time of
    // its own and stays at 1.
    if (words.empty()) throw Mistake("a track needs keys");
    std::vector<AnimationTrack::Key> keys;
    size_t lastTimed = 0;
    for (size_t i = 0; i < words.size(); ++i) {
        const size_t colon = words[i].find(':');
        const bool timed = colon != std::string::npos;
        const float time = timed ? Number(words[i].substr(0, colon)) : i == 0 ? 0 : 1;
        keys.push_back({time, Number(words[i].substr(timed ? colon + 1 : 0))});
        // An untimed key in the middle holds a placeholder of 1 until the next timed key, or the
        // last key, sets it in the loop below.
        if (!timed && i + 1 < words.size()) continue;
        // Equal neighbours pass, which allows a sudden jump between two values at one moment.
        if (time < keys[lastTimed].time || time > 1) throw Mistake("the times of keys must rise from 0 to 1");
        for (size_t j = lastTimed + 1; j < i; ++j)
            keys[j].time = std::lerp(keys[lastTimed].time, time, float(j - lastTimed) / float(i - lastTimed));
        lastTimed = i;
    }
    return keys;
}

// The first argument is the channel and the rest are keys. Joining and splitting them again lets
// keys be parted by commas as well as spaces, even when one expression produced several.
AnimationTrack ReadTrack(Command& command) {
    return {.channel = Named(Channels, command.Argument(0, "a channel"), "channel"),
            .easing = Named(Easings, command.Take("ease").value_or("smooth"), "easing"),
            .keys = ReadKeys(Pieces(command.From(1))),
            .rate = command.TakeNumber("times", 1),
            .shift = command.TakeNumber("shift", 0),
            .stagger = command.TakeNumber("stagger", 0)};
}

// AddMotion divides by this, so zero has to be refused along with negative times.
float Seconds(float seconds) {
    if (seconds <= 0) throw Mistake("a time must be above 0");
    return seconds;
}

} // namespace

bool Canvas::IsShape(std::string_view command) {
    if (command.starts_with('~')) command.remove_prefix(1);
    for (std::string_view shape : {"circle", "ellipse", "rect", "poly", "path", "line"})
        if (command == shape) return true;
    return false;
}

// A channel name alone is not a track; at least one more argument must follow it.
bool Canvas::IsTrack(const Command& command) {
    return command.arguments.size() > 1 && Channels.contains(command.arguments.front());
}

void Canvas::Place(Command& command) {
    // The order is fixed as move, turn, scale, whatever the order on the line, and each step is
    // multiplied onto the right of the transform so far.
    if (auto at = command.Take("at")) {
        const auto n = NumbersOf(*at, 2, 2, "at");
        state.transform = state.transform * Affine::Move(n[0], n[1]);
    }
    if (auto degrees = command.Take("rot")) state.transform = state.transform * Affine::Turn(Number(*degrees));
    if (auto scale = command.Take("scale")) {
        const auto n = NumbersOf(*scale, 1, 2, "scale");
        // With one number, front and back are the same element, so the scale is equal both ways.
        state.transform = state.transform * Affine::Scale(n.front(), n.back());
    }
    state.opacity *= command.TakeNumber("opacity", 1);
}

void Canvas::AddShape(Command& command, const Materials& materials) {
    const bool bare = command.name.starts_with('~');
    const std::string shape = command.name.substr(bare ? 1 : 0);
    const Paint paint = ReadPaint(command.Argument(0, "a paint"), materials);
    const std::string geometry = Geometry(shape, command.From(1));
    const Paint ink = ReadPaint(command.Take("ink").value_or("ink"), materials);
    const float width = command.TakeNumber("w", OutlineWidth);
    const float magnification = state.transform.Magnification();
    // A shape scaled to nothing has nothing to show, and the widths below are divided by the
    // magnification.
    if (magnification == 0) return;

    if (shape == "line") {
        const float edge = command.TakeNumber("edge", 0);
        // A line with an edge is a thing, and grows with the scale; any other is an outline, and keeps its weight.
        const float body = edge > 0 ? width : width / magnification;
        // At magnification 2, a line with w 4 and edge 3 gets an ink stroke of 4 + 2 * 3 / 2 = 7
        // under a body of 4. Once transformed they are 14 and 8 wide, which leaves an edge of 3 on
        // either side.
        if (edge > 0 && state.pass != Pass::Fills) Draw(geometry, {}, ink, body + 2 * edge / magnification);
        if (state.pass != Pass::Outlines) Draw(geometry, {}, paint, body);
        return;
    }
    const bool outlined = !bare && width > 0;
    if (state.pass == Pass::Outlines) {
        // A stroke is centred on its path, so the later fills cover its inner half. Doubling it
        // leaves the full width showing around the merged shape.
        if (outlined) Draw(geometry, {}, ink, 2 * width / magnification);
    } else {
        // The ink is left out in the Fills pass, since the Outlines pass has drawn it already.
        Draw(geometry, paint, outlined && state.pass == Pass::Whole ? ink : Paint(), width / magnification);
    }
}

void Canvas::AddSvg(const std::string& elements) {
    // Raw SVG has no separate outline, so it is written with the fills; otherwise a merged block
    // would hold it twice.
    if (state.pass == Pass::Outlines) return;
    CurrentLayer().elements +=
        fmt::format(R"(<g opacity="{}"{}>{}</g>)", state.opacity, TransformAttribute(state.transform), elements);
}

// Only the last layer is compared, which keeps the drawing order: shapes on bones 0, 1 and 0 again
// make three layers. The reference holds until the next layer is added.
Canvas::Layer& Canvas::CurrentLayer() {
    if (layers.empty() || layers.back().bone != state.bone) layers.push_back({state.bone});
    return layers.back();
}

std::string Canvas::PaintAttributes(const char* role, const Paint& paint) {
    // The paint refers to its gradient, so the definition is stored with the same layer. The set
    // keeps one copy however many shapes use it.
    if (!paint.gradient.empty()) CurrentLayer().gradients.insert(paint.gradient);
    std::string attributes = fmt::format(R"( {}="{}")", role, paint.value);
    if (const float opacity = paint.opacity * state.opacity; opacity < 1)
        attributes += fmt::format(R"( {}-opacity="{}")", role, Print(opacity));
    return attributes;
}

void Canvas::Draw(const std::string& geometry, const Paint& fill, const Paint& stroke, float width) {
    std::string element = geometry + PaintAttributes("fill", fill);
    if (stroke.value != "none") element += PaintAttributes("stroke", stroke) + " stroke-width=\"" + Print(width) + "\"";
    CurrentLayer().elements += element + TransformAttribute(state.transform) + "/>";
}

void Canvas::AddBone(Command& command) {
    // The pivot is given in the coordinates of the current block and stored in those of the whole
    // rig. Without one, the block's origin is used.
    const auto pivot = command.arguments.size() == 1 ? std::vector{0.f, 0.f} : NumbersOf(command.From(1), 2, 2, "part");
    bones.push_back({command.Argument(0, "a name"), state.bone, state.transform(ArtPoint{pivot[0], pivot[1]}),
                     command.TakeNumber("alpha", 1)});
    // The parent was read from the state above, so this must follow the push. Later shapes and
    // parts then belong to the new bone.
    state.bone = bones.size() - 1;
}

void Canvas::AddMotion(Command& command) {
    AnimationTrack motion = ReadTrack(command);
    // The rate becomes turns a second: `times` 3 over `secs` 2 gives 1.5, and the defaults give
    // .5.
    motion.rate /= Seconds(command.TakeNumber("secs", 2));
    bones[state.bone].motions.push_back(std::move(motion));
}

void Canvas::StartAnimation(Command& command) {
    const std::string& name = command.Argument(0, "a name");
    // A later animation of the same name replaces the earlier one and its tracks. The name refers
    // to the command's own argument, so erasing here leaves it valid.
    std::erase_if(animations, [&](const auto& earlier) { return earlier.name == name; });
    animations.push_back({name, command.arguments.size() > 1 ? Seconds(Number(command.arguments[1])) : 1});
}

void Canvas::AddTrack(Command& command) {
    // Needs an animation to have been started, since `back` on an empty list is undefined. The
    // command's name says which bones the track moves.
    animations.back().tracks.push_back(ReadTrack(command));
    animations.back().tracks.back().bones = command.name;
}

SkeletonData Canvas::Finish(const std::string& skinName) {
    SkeletonSkin skin{skinName, std::move(bones)};
    for (const Layer& layer : layers) {
        // Each layer becomes a drawing of its own, so it carries its own definitions, and a
        // gradient used in two layers is written in both.
        std::string svg = layer.gradients.empty() ? "" : fmt::format("<defs>{}</defs>", fmt::join(layer.gradients, ""));
        skin.pieces.push_back({layer.bone, std::make_shared<Drawing>(svg + layer.elements)});
    }
    return {"", {std::move(skin)}, std::move(animations), std::move(only), std::move(except)};
}

} // namespace art
