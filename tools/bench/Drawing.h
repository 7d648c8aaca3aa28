#pragma once

#include "engine/ui/detail/Host.h"

#include <QQuickWindow>
#include <QSGRendererInterface>
#include <benchmark/benchmark.h>

/// Whether the game's window paints with Qt Quick's software renderer rather than OpenGL.
inline bool DrawsInSoftware() {
    return Host::Window().rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
}

/// The renderer goes into the benchmark's line, so that runs of both can be told apart.
inline void NameRenderer(benchmark::State& state) {
    state.SetLabel(DrawsInSoftware() ? "software" : "opengl");
}
