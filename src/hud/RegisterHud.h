#pragma once

class ReadingDesk;

/// Registers the HUD, the option bar and the windows that they open, and has the one-time hints shown. The HUD's READ
/// button and debug clock lead to `reading`; they do nothing once it is gone.
void RegisterHud(ReadingDesk& reading);
