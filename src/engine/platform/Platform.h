#pragma once

#include "engine/runtime/Event.h"

#include <functional>
#include <string>

/// The machine and the desktop around the game.
namespace Platform {

/// "Linux".
std::string Name();
/// With its version, such as "Debian GNU/Linux 12 (bookworm)".
std::string OperatingSystem();
std::string AppVersion();
/// In megabytes; 0 when the graphics driver does not tell.
int GraphicsMemorySize();
/// Whether any network interface is up, loopback included.
bool IsNetworkReachable();

/// Hands an http, https or market link to the desktop. False for any other link, or when nothing could open it.
bool OpenUrl(const std::string& url);
/// Takes the desktop's place in OpenUrl, for programs that have none.
void SetUrlOpener(std::function<bool(const std::string& url)> opener);

/// True when the game's window gains the focus, false when it loses it. Raised from StartWatching() on.
Event<bool>& OnFocusChanged();
/// Raised when the machine's free memory falls low, from StartWatching() on.
Event<>& OnLowMemory();
void StartWatching();

} // namespace Platform
