/*
 * Names the folders that the packer uses until its caller picks others.
 */
#include "pack/Pack.h"

namespace pack {

Folders BuildFolders() {
    return {.content = CONTENT_SOURCE_DIR, .art = COMPILED_ART_DIR, .output = PACKED_CONTENT_DIR};
}

} // namespace pack
