#include "engine/runtime/GiveBack.h"

#include "engine/runtime/Owner.h"
#include "engine/ui/detail/Host.h"

#include <QQuickWindow>
#include <malloc.h>

namespace {

/// Objects are freed at the end of the frame in which they are destroyed, and their nodes and textures when the scene
/// graph next draws.
Routine GiveBackLater(bool graphics) {
    constexpr int FramesUntilFreed = 10;
    for (int frame = 0; frame < FramesUntilFreed; ++frame) co_await NextFrame();
    if (graphics && Host::Exists()) Host::Window().releaseResources();
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

} // namespace

void GiveBack::FreePages() {
    Owner::Program().StartRoutine(GiveBackLater(false));
}

void GiveBack::GraphicsAndFreePages() {
    Owner::Program().StartRoutine(GiveBackLater(true));
}
