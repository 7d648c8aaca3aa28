/*
 * Both answers read the wall clock afresh in local time, so they can change from one call to the
 * next.
 */
#include "core/SchoolHours.h"

#include "core/Constants.h"
#include "engine/runtime/Time.h"
#include "engine/text/DateTime.h"

std::string HomeOrSchool() {
    const CivilTime now = DateTime(Time::Wall()).Local();
    // Public holidays on these days count as weekdays too.
    const bool weekday = now.DayOfWeek() >= 1 && now.DayOfWeek() <= 5;
    return weekday && now.hour >= 8 && now.hour < 15 ? Constants::tod_school : Constants::tod_home;
}

bool IsDayTime() {
    const int hour = DateTime(Time::Wall()).Local().hour;
    return hour >= 6 && hour < 16;
}
