#pragma once

#include <string>

/// Whether the player is likely to be at school: on weekdays from 08:00 to 14:59 local time, "School", else "Home".
std::string HomeOrSchool();
/// From 06:00 to 15:59 local time.
bool IsDayTime();
