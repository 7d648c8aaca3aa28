#pragma once

class SceneManager;

/// Registers the HUD, the option bar and the windows that they open, and has the one-time hints shown.
void RegisterHud();
/// Has the HUD show what the base tells: its stores, clock and challenges, its alerts, and why it refused something.
void ConnectHudToBase(SceneManager& base);
