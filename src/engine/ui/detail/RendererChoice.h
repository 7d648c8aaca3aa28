#pragma once

#include <functional>
#include <optional>
#include <string>

/// What a window's pictures are drawn with: OpenGL, or Qt Quick's own software renderer, which paints on the
/// processor and repaints only what changed.
enum class Renderer { OpenGL, Software };

/// What can be told of the machine's drawing without loading OpenGL, which would cost the memory that the software
/// renderer saves.
struct GraphicsMachine {
    /// An environment variable; nothing when it is not set.
    std::function<std::optional<std::string>(const char* name)> variable;
    /// Whether the kernel offers a render node, as the driver of a graphics card does.
    bool renderNode = false;

    static GraphicsMachine ThisOne();
};

struct RendererChoice {
    Renderer renderer = Renderer::OpenGL;
    /// Why, for the log.
    std::string why;
    /// What was asked for that no renderer answers to, for the log.
    std::optional<std::string> complaint;
};

/// `asked` is the client configuration's choice: "opengl", "software", "auto" or nothing, which is "auto". The
/// variable QUILLHAVEN_RENDERER takes the same values and comes first, so that one machine can run both side by side.
RendererChoice ChooseRenderer(const std::optional<std::string>& asked, const GraphicsMachine& machine);

/// Why OpenGL would be no more than a rasteriser on the processor here; nothing when there may be a graphics card.
std::optional<std::string> RasterisedOnTheProcessor(const GraphicsMachine& machine);
