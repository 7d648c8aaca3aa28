#pragma once

/// Registers the splash, the boot scene and the windows that every feature shares.
void RegisterCore();
