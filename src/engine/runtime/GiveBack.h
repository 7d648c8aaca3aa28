#pragma once

/// What a part of the game leaves behind when it goes stays with the process unless it is asked for: glibc keeps the
/// free pages in the middle of its heap, and the scene graph the vertex buffers of the batches it no longer draws, and
/// its pipelines. These ask for it some frames later, once the part's objects, nodes and textures have been freed.
namespace GiveBack {

/// The heap's free pages only, which takes a millisecond or two.
void FreePages();
/// First what the scene graph caches, which it makes again for whatever it draws next, and then the free pages.
void GraphicsAndFreePages();

} // namespace GiveBack
