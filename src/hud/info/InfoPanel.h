#pragma once

#include "engine/runtime/Component.h"

#include <string>

/// A list of named facts, such as a defence's range, for any Column or Flow.
class InfoPanel : public Component {
public:
    void AddInfo(const std::string& property, const std::string& value);
    void Clear() { GetObject().DestroyChildren(); }
};
