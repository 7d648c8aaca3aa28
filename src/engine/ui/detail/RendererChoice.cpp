/*
 * Chooses between OpenGL and software drawing from an explicit wish or, failing that, from signs
 * of a graphics card. `ThisOne` gathers those signs and `ChooseRenderer` weighs them, reading
 * variables through the machine's own function, so a machine made up by the caller works as well
 * as the real one. Along with the renderer goes the reason for it, and a complaint when the wish
 * was not understood.
 */
#include "engine/ui/detail/RendererChoice.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace {

// The letter is taken as unsigned because `std::tolower` is undefined for negative values, which a
// plain char may hold outside ASCII.
std::string Lower(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char letter) { return char(std::tolower(letter)); });
    return text;
}

/// Mesa reads its switches this way.
bool IsOn(const std::optional<std::string>& value) {
    if (!value) return false;
    const std::string lower = Lower(*value);
    return lower == "1" || lower == "true" || lower == "y" || lower == "yes";
}

// Expects lower case. "auto", an empty name and an unknown one all give nothing; the caller tells
// them apart.
std::optional<Renderer> Named(const std::string& name) {
    if (name == "opengl") return Renderer::OpenGL;
    if (name == "software") return Renderer::Software;
    return std::nullopt;
}

} // namespace

GraphicsMachine GraphicsMachine::ThisOne() {
    GraphicsMachine machine;
    machine.variable = [](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    };
    // With the error code, a missing /dev/dri does not throw: the loop has no entries and
    // `renderNode` stays false.
    std::error_code failed;
    // An entry such as renderD128 counts, while card0 does not.
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", failed))
        machine.renderNode = machine.renderNode || entry.path().filename().string().starts_with("renderD");
    return machine;
}

// The first sign found is the reason given, so the variables come before the render node: with a
// card present, GALLIUM_DRIVER=llvmpipe still means software.
std::optional<std::string> RasterisedOnTheProcessor(const GraphicsMachine& machine) {
    if (IsOn(machine.variable("LIBGL_ALWAYS_SOFTWARE"))) return "LIBGL_ALWAYS_SOFTWARE is set";
    const std::string gallium = Lower(machine.variable("GALLIUM_DRIVER").value_or(""));
    if (gallium == "llvmpipe" || gallium == "softpipe") return fmt::format("GALLIUM_DRIVER is {}", gallium);
    if (!machine.renderNode) return "there is no render node in /dev/dri";
    return std::nullopt;
}

RendererChoice ChooseRenderer(const std::optional<std::string>& asked, const GraphicsMachine& machine) {
    const auto variable = machine.variable("QUILLHAVEN_RENDERER");
    // A variable that is set but empty counts as unset, and the configuration decides.
    const bool byVariable = variable && !variable->empty();
    const std::string value = byVariable ? *variable : asked.value_or("");
    const std::string source = byVariable ? "QUILLHAVEN_RENDERER" : "the configuration's \"renderer\"";
    RendererChoice choice;
    // The wish wins even where OpenGL would be rasterised on the processor. With the variable
    // "OpenGL" and the configuration "software", the result is OpenGL.
    if (const auto renderer = Named(Lower(value))) {
        choice.renderer = *renderer;
        choice.why = fmt::format("{} asks for it", source);
        return choice;
    }
    // A misspelt variable does not fall back to the configuration: "vulkan" there leaves this
    // complaint, and the machine decides.
    if (!value.empty() && Lower(value) != "auto")
        choice.complaint = fmt::format("{} is \"{}\", which is none of \"auto\", \"opengl\" and \"software\": the "
                                       "window chooses as for \"auto\"",
                                       source, value);
    // OpenGL rasterised on the processor draws every pixel of every picture again and holds a driver's memory; the
    // software renderer paints only what changed, and needs neither.
    const auto rasterised = RasterisedOnTheProcessor(machine);
    choice.renderer = rasterised ? Renderer::Software : Renderer::OpenGL;
    choice.why = rasterised ? fmt::format("chosen by itself, as OpenGL would be rasterised on the processor here: {}",
                                          *rasterised)
                            : "chosen by itself: there may be a graphics card";
    return choice;
}
