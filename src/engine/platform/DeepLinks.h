#pragma once

#include "engine/runtime/Event.h"

#include <string>

/// Links that lead back into the game, such as the end of a sign-on in the browser. The desktop starts a second copy of
/// the program with the link; that copy hands it to the one running on the same data folder, and exits.
namespace DeepLinks {

/// Raised between frames with the whole link, which may hold a token: never log it.
Event<const std::string&>& OnActivated();

/// Starts taking links. False when another running game already has this data folder.
bool Listen();
/// False when no running game took the link.
bool HandOver(const std::string& link);

/// Asks the desktop to start this program, on this data folder, for links that begin with `scheme` and a colon.
void RegisterScheme(const std::string& scheme);

} // namespace DeepLinks
