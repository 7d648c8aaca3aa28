#pragma once

#include <string>

class Object;

namespace Layouts {

/// Makes the items of a QML file and mirrors them below `root`: every item with an objectName becomes an object.
void Load(const std::string& file, Object& root);
/// Reads and compiles a QML file, and what it uses, without making anything, so that a later Load only makes items.
void Compile(const std::string& file);

} // namespace Layouts
