#pragma once

#include <functional>

class Object;
class ReadingDesk;
class SceneManager;

/// Registers the HUD, the option bar and the windows that they open, and has the one-time hints shown. The HUD's READ
/// button and debug clock lead to `reading`; they do nothing once it is gone. `addParts` gives each HUD, as it is
/// made, the parts that features above it show there.
void RegisterHud(ReadingDesk& reading, std::function<void(Object& hud)> addParts);
/// Has the HUD show what the base tells: its stores, clock and challenges, its alerts, and why it refused something.
void ConnectHudToBase(SceneManager& base);
