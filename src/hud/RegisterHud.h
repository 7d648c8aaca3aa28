#pragma once

#include <functional>

class Object;
class ReadingDesk;

/// Registers the HUD, the option bar and the windows that they open, and has the one-time hints shown. The HUD's READ
/// button and debug clock lead to `reading`; they do nothing once it is gone. `addParts` gives each HUD, as it is
/// made, the parts that features above it show there.
void RegisterHud(ReadingDesk& reading, std::function<void(Object& hud)> addParts);
