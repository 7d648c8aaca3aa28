#pragma once

#include "core/boot/BootServices.h"

/// The boot scene's services as the game's server gives them: the token goes with every request, and the menu waits
/// for the version document.
const BootServices& ServerBoot();
