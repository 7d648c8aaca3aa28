#pragma once

#include <string>

#include "engine/skeleton/Sprite.h"

/// The art that ships with the game rather than being downloaded: every `rig NAME` below content/art. Each is read
/// once. A name that does not exist is logged as an error and gives null, which draws nothing.
namespace Art {

SkeletonDataPtr Skeleton(const std::string& name);
SpritePtr Picture(const std::string& name);
bool Exists(const std::string& name);

} // namespace Art
