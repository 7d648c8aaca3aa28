#pragma once

#include "engine/ui/Button.h"

/// A tab header, for MenuTab.qml. SetSelected() gives it its active look, which shows the count.
class MenuTabController : public Button {
public:
    void SetCount(const std::string& count) { Set("count", count); }
};
