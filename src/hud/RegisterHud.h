#pragma once

/// Registers the HUD, the option bar and the windows that they open, and has the one-time hints shown.
void RegisterHud();
