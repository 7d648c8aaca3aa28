/*
 * Checks the choice between OpenGL and software rendering, and the detection of drawing on the
 * processor. Both functions take the environment and the presence of a render node as a
 * GraphicsMachine, so the tables below can describe machines without touching the real one. Their
 * rows name the case, which is printed when a check fails.
 */
#include "engine/ui/detail/RendererChoice.h"

#include <gmock/gmock.h>

#include <map>

namespace {

// The map is captured by copy because the returned function outlives this call. A variable that is
// set but empty gives "", not nullopt, so the two cases can be tested apart.
GraphicsMachine Machine(std::map<std::string, std::string> variables, bool renderNode) {
    return {[variables](const char* name) -> std::optional<std::string> {
                const auto found = variables.find(name);
                return found == variables.end() ? std::nullopt : std::optional(found->second);
            },
            renderNode};
}

} // namespace

TEST(RendererChoice, TheVariableThenTheConfigurationDecideAndAnythingElseChoosesByItself) {
    using enum Renderer;
    const GraphicsMachine card = Machine({}, true);
    // The order of decision is the variable, then the configuration, then the machine. An outright
    // "opengl" wins even without a render node and with LIBGL_ALWAYS_SOFTWARE set. An unknown
    // value hands the choice to the machine: with the variable at "fast" and the configuration at
    // "software", the result is OpenGL with a complaint, as the configuration is not consulted
    // again.
    const struct {
        const char* what;
        std::optional<std::string> asked;
        GraphicsMachine machine;
        Renderer renderer;
        bool complains;
    } cases[] = {
        {"nothing asked", {}, card, OpenGL, false},
        {"auto", "auto", card, OpenGL, false},
        {"software, in any case", "Software", card, Software, false},
        {"opengl", "opengl", Machine({{"LIBGL_ALWAYS_SOFTWARE", "1"}}, false), OpenGL, false},
        {"an unknown value", "vulkan", card, OpenGL, true},
        {"nothing asked, without a render node", {}, Machine({}, false), Software, false},
        {"auto, with LIBGL_ALWAYS_SOFTWARE", "auto", Machine({{"LIBGL_ALWAYS_SOFTWARE", "1"}}, true), Software, false},
        {"an unknown value, without a render node", "fast", Machine({}, false), Software, true},
        {"the variable over the configuration", "opengl", Machine({{"QUILLHAVEN_RENDERER", "software"}}, true),
         Software, false},
        {"an empty variable leaves it to the configuration", "software", Machine({{"QUILLHAVEN_RENDERER", ""}}, true),
         Software, false},
        {"an unknown variable", "software", Machine({{"QUILLHAVEN_RENDERER", "fast"}}, true), OpenGL, true},
    };
    for (const auto& [what, asked, machine, renderer, complains] : cases) {
        const RendererChoice choice = ChooseRenderer(asked, machine);
        EXPECT_EQ(choice.renderer, renderer) << what;
        EXPECT_EQ(choice.complaint.has_value(), complains) << what;
        // A reason is given in every case, a complaint only for a value that was not understood.
        EXPECT_FALSE(choice.why.empty()) << what;
    }
    EXPECT_THAT(*ChooseRenderer("vulkan", card).complaint, testing::HasSubstr("\"vulkan\""));
}

TEST(RendererChoice, TellsARasteriserOnTheProcessorFromTheEnvironmentAndTheRenderNodes) {
    // The value of LIBGL_ALWAYS_SOFTWARE counts, not its presence: "true" switches it on, "0" does
    // not. A named driver matters only if it draws on the processor, and a missing render node is
    // enough by itself.
    const struct {
        const char* what;
        GraphicsMachine machine;
        bool rasterised;
    } cases[] = {
        {"a render node", Machine({}, true), false},
        {"no render node", Machine({}, false), true},
        {"LIBGL_ALWAYS_SOFTWARE", Machine({{"LIBGL_ALWAYS_SOFTWARE", "true"}}, true), true},
        {"LIBGL_ALWAYS_SOFTWARE switched off", Machine({{"LIBGL_ALWAYS_SOFTWARE", "0"}}, true), false},
        {"llvmpipe named", Machine({{"GALLIUM_DRIVER", "llvmpipe"}}, true), true},
        {"another driver named", Machine({{"GALLIUM_DRIVER", "radeonsi"}}, true), false},
    };
    for (const auto& [what, machine, rasterised] : cases)
        EXPECT_EQ(RasterisedOnTheProcessor(machine).has_value(), rasterised) << what;
}
