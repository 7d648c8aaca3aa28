#include "server/Calendar.h"

#include <fmt/chrono.h>

namespace server {

using namespace std::chrono;

std::int64_t UnixSeconds(Instant instant) {
    return floor<seconds>(instant).time_since_epoch().count();
}

local_days LocalDay(Instant instant) {
    const std::time_t time = UnixSeconds(instant);
    return floor<days>(local_seconds(seconds(time + fmt::localtime(time).tm_gmtoff)));
}

int DayNumber(Instant instant) {
    return static_cast<int>(LocalDay(instant).time_since_epoch().count());
}

int WeekNumber(Instant instant) {
    // 1970 began on a Thursday.
    return (DayNumber(instant) + 3) / 7;
}

int FortnightNumber(Instant instant) {
    return WeekNumber(instant) / 2;
}

} // namespace server
