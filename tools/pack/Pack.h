#pragma once

#include "pack/Source.h"

#include <vector>

/// Turns the sources under content/ into the files that the server serves and the game plays (see docs/content.md).
namespace pack {

struct Folders {
    fs::path content;
    /// The art compiler's output.
    fs::path art;
    fs::path output;
};

/// Those of the build that made this program.
Folders BuildFolders();

/// Everything but the sounds. Nothing is written when a rule is broken.
void PackData(const Folders& folders);
void PackSounds(const Folders& folders);

} // namespace pack
