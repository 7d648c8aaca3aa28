#pragma once

class BootServices;

/// Registers the splash, the boot scene and the windows that every feature shares.
void RegisterCore(const BootServices& services);
