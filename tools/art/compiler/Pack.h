#pragma once

#include "art/compiler/Compiler.h"

namespace art {

/// Fills the folder afresh: `bundles/` to be downloaded, `builtin/` to ship with the game, the asset configurations in
/// `assets.json`, and in `index.json` the skins and animations of every bundle, for checks on the catalogues.
void Pack(const Compiled& compiled, const std::filesystem::path& folder);

} // namespace art
