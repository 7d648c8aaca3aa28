/*
 * Numbers local days, weeks and fortnights, each count built on the one before it.
 */
#include "server/Calendar.h"

#include "engine/text/DateTime.h"

namespace server {

using namespace std::chrono;

std::int64_t UnixSeconds(Instant instant) {
    return DateTime(instant).UnixSeconds();
}

local_days LocalDay(Instant instant) {
    return local_days(DateTime(instant).Local().Date());
}

int DayNumber(Instant instant) {
    return static_cast<int>(LocalDay(instant).time_since_epoch().count());
}

// Sunday, day 3, gives 6 / 7 = 0; Monday, day 4, gives 7 / 7 = 1.
int WeekNumber(Instant instant) {
    // 1970 began on a Thursday.
    return (DayNumber(instant) + 3) / 7;
}

int FortnightNumber(Instant instant) {
    return WeekNumber(instant) / 2;
}

} // namespace server
