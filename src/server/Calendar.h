#pragma once

#include <chrono>

/// Days, weeks and fortnights as they turn where the server stands.
namespace server {

using Instant = std::chrono::system_clock::time_point;

std::int64_t UnixSeconds(Instant instant);
std::chrono::local_days LocalDay(Instant instant);

/// Counted from the start of 1970. Weeks and fortnights begin on a Monday.
int DayNumber(Instant instant);
int WeekNumber(Instant instant);
int FortnightNumber(Instant instant);

} // namespace server
