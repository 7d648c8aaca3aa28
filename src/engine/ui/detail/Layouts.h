#pragma once

#include <string>

class Object;

namespace Layouts {

/// Makes the items of a QML file and mirrors them below `root`: every item with an objectName becomes an object.
void Load(const std::string& file, Object& root);

} // namespace Layouts
